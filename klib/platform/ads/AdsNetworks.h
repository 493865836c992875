#pragma once

#include "klib/platform/ads/AdsUnit.h"
#include "services/Ads.h"

namespace KLib {

/// Base of the units of the ADX network, whose requests follow the player's consent.
class ADX : public AdsUnit {
public:
    eCom comType() const override { return eCom::ADX; }
    services::AdRequest createAdRequest() const;
};

/// Base of the units of the AdMob network.
class AdMob : public AdsUnit {
public:
    eCom comType() const override { return eCom::AdMob; }
    services::AdRequest createAdRequest() const { return {}; }
};

/// What the interstitial and rewarded units of a network share. The ad's events only leave a note; the next
/// per-frame step gives the show its one result and asks for the next ad.
template <class Network>
class FullScreenUnit : public Network {
public:
    /// False while a show's result is owed, so that a second show cannot take the first one's place.
    bool isLoaded() const override { return m_ad && m_ad->isLoaded() && !this->owesResult(); }
    bool show(AdsCallback callback) override;

protected:
    // For the handlers of the ad's events.
    void noteClosed(eAdsPlayResult result);
    void noteLoadFailed();
    void noteShowFailed();

    Routine coFailedToRequest();

    std::unique_ptr<services::Ad> m_ad;
    bool m_isLoading = false;
    /// Failed loads since the last close.
    int m_failedCount = 0;

private:
    void eachFrame() override;

    bool m_isClosed = false;
    std::optional<eAdsPlayResult> m_result;
};

/// An interstitial that is a new ad object for each load.
template <class Network>
class VideoUnit : public FullScreenUnit<Network> {
public:
    AdsUnit::eUnit unitType() const override { return AdsUnit::eUnit::Interstitial; }

protected:
    /// Replaces the ad, also one that is still loading.
    void loadNewVideo();

    virtual void HandleVideoLoaded();
    virtual void HandleVideoFailedToLoad(const std::string& error);
    void HandleVideoFailedToShow(const std::string& error);
    void HandleVideoOpened();
    void HandleVideoClosed();
    void HandleVideoLeftApplication();
};

/// A video that counts as done only when it was watched to its reward.
template <class Network>
class RewardedUnit : public FullScreenUnit<Network> {
public:
    AdsUnit::eUnit unitType() const override { return AdsUnit::eUnit::Reward; }
    void request() override;
    bool show(AdsCallback callback) override;

protected:
    virtual void HandleAdPaidEvent(const services::AdValue& value);

private:
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& error);
    void HandleUserEarnedReward(int amount, const std::string& type);
    void HandleRewardedAdClosed();

    bool m_isRecivedReward = false;
};

} // namespace KLib
