/*
 * Skips a request while a load or a showing is in progress, preventing overlaps.
 */
#include "game/shell/ads/GameAdsUnits.h"

void ADXAdMobInterstitial::request()
{
    if (!m_isLoading && !isShowing())
        loadNewVideo();
}

void ADXAdMobInterstitial::HandleVideoLoaded()
{
    VideoUnit::HandleVideoLoaded();
    log::info("HandleVideoAdLoaded event received" + m_ad->adapterName());
}
