#pragma once

#include "game/Prelude.h"
#include "klib/platform/ads/AdsNetworks.h"

/// An ADX interstitial that loads the way AdMob's does, with a request that follows the player's consent.
class ADXAdMobInterstitial : public KLib::VideoUnit<KLib::ADX> {
public:
    void request() override;

private:
    void HandleVideoLoaded() override;
};

/// Base of the units of a network that is not connected: they never have an ad.
class AdFacebook : public KLib::AdsUnit {
public:
    eCom comType() const override { return eCom::Facebook; }
};

class AdFacebookReward : public AdFacebook {
public:
    bool isLoading() const { return false; }
    void createAdRequest() {}
};
