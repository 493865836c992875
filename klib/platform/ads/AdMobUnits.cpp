/*
 * Supplies the AdMob units, which differ mainly in when they load. The interstitial and the
 * rewarded unit ask for an ad as soon as they are initialized, while the banner waits for
 * request(). Results of the full-screen units come from the shared per-frame step in
 * FullScreenUnit.
 */
#include "klib/platform/ads/AdMobUnits.h"

#include "klib/core/Console.h"

namespace KLib {

void AdMobBanner::request()
{
    AdMob::request();
    // Assigning the new view destroys the previous one. The handlers are static and hold no
    // pointer to this unit.
    m_bannerView = services::ads().createAd(services::AdFormat::Banner, unitId(),
                                            {.loaded = HandleAdLoaded,
                                             .failedToLoad = HandleAdFailedToLoad,
                                             .opened = HandleAdOpened,
                                             .closed = HandleAdClosed});
    m_bannerView->load(createAdRequest());
}

bool AdMobBanner::show(AdsCallback callback)
{
    // Without a view the callback is not kept, so the caller still has to answer it.
    if (!m_bannerView)
        return false;
    AdMob::show(std::move(callback));
    m_bannerView->show();
    return true;
}

void AdMobBanner::hide()
{
    if (m_bannerView)
        m_bannerView->hide();
}

void AdMobBanner::HandleAdLoaded()
{
    Console::trace("HandleAdLoaded event received");
}

void AdMobBanner::HandleAdFailedToLoad(const std::string& error)
{
    Console::trace("HandleFailedToReceiveAd event received with message: {0}", error);
}

void AdMobBanner::HandleAdOpened()
{
    Console::trace("HandleAdOpened event received");
}

void AdMobBanner::HandleAdClosed()
{
    Console::trace("HandleAdClosed event received");
}

void AdMobBanner::HandleAdLeftApplication()
{
    Console::trace("HandleAdLeftApplication event received");
}

void AdMobInterstitial::initialize(int uuid, std::string appId, std::string unitId)
{
    AdMob::initialize(uuid, std::move(appId), std::move(unitId));
    request();
}

void AdMobInterstitial::request()
{
    // Replacing the ad on the screen would end its events, and its show would never get a result.
    if (!owesResult())
        loadNewVideo();
}

void AdMobInterstitial::HandleVideoFailedToLoad(const std::string& error)
{
    constexpr int MaxRetries = 5;
    VideoUnit::HandleVideoFailedToLoad(error);
    // Failures 1 to 5 each start a delayed retry and the sixth starts none. A successful load does
    // not reset the count; noteClosed() does.
    if (++m_failedCount <= MaxRetries)
        startRoutine(coFailedToRequest());
}

void AdMobRewarded::initialize(int uuid, std::string appId, std::string unitId)
{
    AdMob::initialize(uuid, std::move(appId), std::move(unitId));
    // Runs RewardedUnit::request(), which ignores further requests while this load is under way.
    request();
}

} // namespace KLib
