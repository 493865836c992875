#pragma once

#include "klib/platform/ads/AdsNetworks.h"

namespace KLib {

/// A banner that is a new view for each request. It never reports a result.
class AdMobBanner : public AdMob {
public:
    eUnit unitType() const override { return eUnit::Banner; }
    void request() override;
    /// True from the first request on, whether or not the ad has arrived.
    bool isLoaded() const override { return m_bannerView != nullptr; }
    bool show(AdsCallback callback) override;
    void hide() override;
    void setBannerPosition(services::BannerPosition) {}

private:
    static void HandleAdLoaded();
    static void HandleAdFailedToLoad(const std::string& error);
    static void HandleAdOpened();
    static void HandleAdClosed();
    static void HandleAdLeftApplication();

    std::unique_ptr<services::Ad> m_bannerView;
};

/// An interstitial that loads from the start and retries a failed load five times in a row.
class AdMobInterstitial : public VideoUnit<AdMob> {
public:
    void initialize(int uuid, std::string appId, std::string unitId) override;
    void request() override;

private:
    void HandleVideoFailedToLoad(const std::string& error) override;
};

/// A rewarded video that loads from the start.
class AdMobRewarded : public RewardedUnit<AdMob> {
public:
    void initialize(int uuid, std::string appId, std::string unitId) override;
};

} // namespace KLib
