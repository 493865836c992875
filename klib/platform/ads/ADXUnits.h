#pragma once

#include "klib/platform/ads/AdsNetworks.h"

namespace KLib {

/// A banner that stays hidden after each request until it is shown. It never reports a result.
class ADXBanner : public ADX {
public:
    eUnit unitType() const override { return eUnit::Banner; }
    void initialize(int uuid, std::string appId, std::string unitId) override;
    void request() override;
    bool show(AdsCallback callback) override;
    void hide() override;
    void setPosition(services::BannerPosition position);

private:
    void onAdLoadedEvent();
    void onAdFailedEvent(const std::string& error);

    std::unique_ptr<services::Ad> m_banner;
};

/// An interstitial that keeps one slot and reloads it. A dismissed one always counts as done.
class ADXInterstitial : public FullScreenUnit<ADX> {
public:
    eUnit unitType() const override { return eUnit::Interstitial; }
    void initialize(int uuid, std::string appId, std::string unitId) override;
    void request() override;

private:
    void onInterstitialLoadedEvent();
    void onInterstitialFailedEvent(const std::string& error);
    void onInterstitialFailedToShowEvent(const std::string& error);
    void onInterstitialDismissedEvent();
};

/// The rewarded video that the game uses. It reports what each impression earned to analytics.
class ADXRewarded : public RewardedUnit<ADX> {
private:
    void HandleAdPaidEvent(const services::AdValue& value) override;
};

} // namespace KLib
