/*
 * Connects the ADX banner, interstitial and rewarded units to the ad service. The banner and the
 * interstitial create one ad object in initialize() and load into that same object on later
 * requests. The interstitial's handlers only record outcomes through the note functions of
 * FullScreenUnit, whose per-frame step answers the caller. The rewarded unit takes its whole flow
 * from RewardedUnit and adds an analytics event for paid impressions.
 */
#include "klib/platform/ads/ADXUnits.h"

#include "engine/system/Format.h"
#include "services/Analytics.h"

namespace KLib {

using services::AdFormat;
using std::bind_front;

void ADXBanner::initialize(int uuid, std::string appId, std::string unitId)
{
    // unitId is copied here, not moved, because createAd() still needs it below.
    ADX::initialize(uuid, std::move(appId), unitId);
    m_banner = services::ads().createAd(AdFormat::Banner, unitId,
                                        {.loaded = bind_front(&ADXBanner::onAdLoadedEvent, this),
                                         .failedToLoad = bind_front(&ADXBanner::onAdFailedEvent, this)});
}

void ADXBanner::request()
{
    ADX::request();
    // This call also does the loading, so request() has no load of its own.
    setPosition(services::BannerPosition::Bottom);
    invokeIfSet(AdsHooks::current().hideBanner);
}

bool ADXBanner::show(AdsCallback callback)
{
    ADX::show(std::move(callback));
    if (m_banner)
        m_banner->show();
    return true;
}

void ADXBanner::hide()
{
    if (m_banner)
        m_banner->hide();
}

// Moving the banner also loads an ad, after the new position is set. Before initialize() there is
// no ad object and the call does nothing.
void ADXBanner::setPosition(services::BannerPosition position)
{
    if (!m_banner)
        return;
    m_banner->setPosition(position);
    m_banner->load({});
}

void ADXBanner::onAdLoadedEvent()
{
    log::info(format("onAdLoadedEvent ::: s : {0}f : {1}", unitId(), services::BannerHeight));
}

void ADXBanner::onAdFailedEvent(const std::string& error)
{
    log::info(format("onAdFailedEvent ::: s1 : {0}s2 : {1}", unitId(), error));
}

void ADXInterstitial::initialize(int uuid, std::string appId, std::string unitId)
{
    ADX::initialize(uuid, std::move(appId), unitId);
    m_ad =
        services::ads().createAd(AdFormat::Interstitial, unitId,
                                 {.loaded = bind_front(&ADXInterstitial::onInterstitialLoadedEvent, this),
                                  .failedToLoad = bind_front(&ADXInterstitial::onInterstitialFailedEvent, this),
                                  .failedToShow = bind_front(&ADXInterstitial::onInterstitialFailedToShowEvent, this),
                                  .closed = bind_front(&ADXInterstitial::onInterstitialDismissedEvent, this)});
}

void ADXInterstitial::request()
{
    // A load that failed during a show would answer it with a failure while its card is still up.
    if (m_isLoading || isShowing() || !m_ad)
        return;
    ADX::request();
    // Set before load(), so that a handler running inside that call can clear the flag without it
    // being set again afterwards.
    m_isLoading = true;
    m_ad->load({});
}

void ADXInterstitial::onInterstitialLoadedEvent()
{
    log::info("onInterstitialLoadedEvent ::: s : " + unitId());
    m_isLoading = false;
}

void ADXInterstitial::onInterstitialFailedEvent(const std::string& error)
{
    log::info(format("onInterstitialFailedEvent ::: s1 : {0}s2 : {1}", unitId(), error));
    noteLoadFailed();
}

void ADXInterstitial::onInterstitialFailedToShowEvent(const std::string& error)
{
    // Clears the loading flag and notes a failure if no result is waiting yet. noteShowFailed()
    // then sets Fail in any case, even over a result noted earlier.
    onInterstitialFailedEvent(error);
    noteShowFailed();
}

void ADXInterstitial::onInterstitialDismissedEvent()
{
    log::info("onInterstitialDismissedEvent ::: s : " + unitId());
    noteClosed(eAdsPlayResult::Done);
}

void ADXRewarded::HandleAdPaidEvent(const services::AdValue& value)
{
    const auto& isAnalyticsInitialized = AdsHooks::current().isAnalyticsInitialized;
    // The hook may be empty, so it is tested before it is called. Without it no event is sent.
    if (isAnalyticsInitialized && isAnalyticsInitialized()) {
        // The value is in millionths of the currency: 2500000 micros are 2.5 units.
        services::analytics().logEvent("paid_ad_impression", {{"valuemicros", value.micros},
                                                              {"currency", value.currency},
                                                              {"precision", value.precision},
                                                              {"adunitid", unitId()},
                                                              {"network", m_ad->adapterName()}});
    }
    // The shared handler writes the log line whether or not analytics got the event.
    RewardedUnit::HandleAdPaidEvent(value);
}

} // namespace KLib
