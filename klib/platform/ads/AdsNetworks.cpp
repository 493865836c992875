/*
 * Implements the load, show and result cycle that the full-screen units of both networks share. A
 * request creates or loads an ad, and show() stores the callback before putting the ad on screen.
 * The ad's events then only set flags and a pending result. eachFrame() picks these up, answers
 * the callback and requests the next ad, so the callback does not run inside an ad event. Load
 * state, pending result and owed callback together decide whether a new request or show is
 * accepted.
 */
#include "klib/platform/ads/AdsNetworks.h"

#include "klib/core/helper/SystemHelper.h"

namespace KLib {

using services::AdFormat;
using std::bind_front;

services::AdRequest ADX::createAdRequest() const
{
    const int consentState = services::ads().consentState();
    log::info(format("GetConsentState : {0}", consentState));
    services::AdRequest request;
    // The extra is added only for a denied consent; any other state gives a plain request.
    if (consentState == services::Ads::ConsentDenied)
        request.extras["npa"] = "1";
    return request;
}

template <class Network>
bool FullScreenUnit<Network>::show(AdsCallback callback)
{
    if (!isLoaded()) {
        const bool isReward = this->unitType() == AdsUnit::eUnit::Reward;
        Console::trace(isReward ? "Reward based video ad is not ready yet" : "video is not ready yet");
        // This path answers the callback itself although it returns false. A caller that answers
        // on false as well must test isLoaded() first, as AdsPackage::showUnit() does.
        invokeIfSet(callback, eAdsShowResult::Show, eAdsPlayResult::Fail);
        return false;
    }
    // Stores the callback and marks the unit as showing before the ad starts, so an event raised
    // during m_ad->show() already finds a result owed.
    Network::show(std::move(callback));
    m_ad->show();
    return true;
}

template <class Network>
void FullScreenUnit<Network>::noteClosed(eAdsPlayResult result)
{
    m_isClosed = true;
    m_isLoading = false;
    m_failedCount = 0;
    m_result = result;
    // Reports false now; eachFrame() reports true later, just before the result goes out.
    invokeIfSet(AdsHooks::current().setClosed, false);
}

template <class Network>
void FullScreenUnit<Network>::noteLoadFailed()
{
    m_isLoading = false;
    // A failed load matters to the caller only while a show waits for its answer. A result already
    // noted stays, so Done followed by a load failure is still delivered as Done.
    if (this->owesResult() && !m_result)
        m_result = eAdsPlayResult::Fail;
}

template <class Network>
void FullScreenUnit<Network>::noteShowFailed()
{
    // Unlike noteLoadFailed(), this replaces a result that is already noted.
    m_result = eAdsPlayResult::Fail;
}

template <class Network>
void FullScreenUnit<Network>::eachFrame()
{
    if (std::exchange(m_isClosed, false))
        invokeIfSet(AdsHooks::current().setClosed, true);
    // The pending result is taken out even when no callback is owed, so a stale one cannot answer
    // a later show.
    if (const auto result = std::exchange(m_result, std::nullopt); result && this->owesResult()) {
        this->showCallback(*result);
        // Must follow showCallback(), which ends the show. Before that, the request() of a
        // rewarded unit would return early because isShowing() is still true.
        this->request();
    }
}

template <class Network>
Routine FullScreenUnit<Network>::coFailedToRequest()
{
    co_await waitRealSeconds(3);
    // Tries once after three seconds of real time. If the device is offline then, this routine
    // ends without a request and does not wait again.
    if (SystemHelper::isInternetReachable()) {
        Console::trace("coFailedToRequest reward uuid : {0}", this->uuid());
        this->request();
    }
}

template <class Network>
void VideoUnit<Network>::loadNewVideo()
{
    // The qualified call only writes the trace. A virtual request() could lead back into this
    // function.
    AdsUnit::request();
    this->m_isLoading = true;
    // The handlers are bound to this unit, which also owns the ad. Assigning the new ad destroys
    // the old one.
    this->m_ad = services::ads().createAd(AdFormat::Interstitial, this->unitId(),
                                          {.loaded = bind_front(&VideoUnit::HandleVideoLoaded, this),
                                           .failedToLoad = bind_front(&VideoUnit::HandleVideoFailedToLoad, this),
                                           .opened = bind_front(&VideoUnit::HandleVideoOpened, this),
                                           .failedToShow = bind_front(&VideoUnit::HandleVideoFailedToShow, this),
                                           .closed = bind_front(&VideoUnit::HandleVideoClosed, this)});
    this->m_ad->load(this->createAdRequest());
}

template <class Network>
void VideoUnit<Network>::HandleVideoLoaded()
{
    Console::trace("HandleVideoLoaded event received");
    this->m_isLoading = false;
}

template <class Network>
void VideoUnit<Network>::HandleVideoFailedToLoad(const std::string& error)
{
    Console::trace("HandleVideoFailedToLoad event received with message: {0}", error);
    this->noteLoadFailed();
}

template <class Network>
void VideoUnit<Network>::HandleVideoFailedToShow(const std::string& error)
{
    log::info("HandleVideoFailedToShow event received with message: " + error);
    this->noteShowFailed();
}

template <class Network>
void VideoUnit<Network>::HandleVideoOpened()
{
    Console::trace("HandleVideoOpened event received");
}

template <class Network>
void VideoUnit<Network>::HandleVideoClosed()
{
    Console::trace("HandleVideoClosed event received");
    this->noteClosed(eAdsPlayResult::Done);
}

template <class Network>
void VideoUnit<Network>::HandleVideoLeftApplication()
{
    Console::trace("HandleVideoLeftApplication event received");
}

template <class Network>
void RewardedUnit<Network>::request()
{
    // Leaves an ad alone while it loads or is on screen, since the assignment below would destroy
    // it.
    if (this->m_isLoading || this->isShowing())
        return;
    AdsUnit::request();
    this->m_isLoading = true;
    // These handlers are matched by position, so their order must follow the fields of the event
    // struct.
    this->m_ad = services::ads().createAd(AdFormat::Rewarded, this->unitId(),
                                          {bind_front(&RewardedUnit::HandleRewardedAdLoaded, this),
                                           bind_front(&RewardedUnit::HandleRewardedAdFailedToLoad, this),
                                           bind_front(&RewardedUnit::HandleRewardedAdOpening, this),
                                           bind_front(&RewardedUnit::HandleRewardedAdFailedToShow, this),
                                           bind_front(&RewardedUnit::HandleUserEarnedReward, this),
                                           bind_front(&RewardedUnit::HandleRewardedAdClosed, this),
                                           bind_front(&RewardedUnit::HandleAdPaidEvent, this)});
    this->m_ad->load(this->createAdRequest());
}

template <class Network>
bool RewardedUnit<Network>::show(AdsCallback callback)
{
    Console::trace("show reward uuid : {0}", this->uuid());
    return FullScreenUnit<Network>::show(std::move(callback));
}

template <class Network>
void RewardedUnit<Network>::HandleRewardedAdLoaded()
{
    Console::trace("loaded reward uuid : {0}", this->uuid());
    log::info("HandleRewardedAdLoaded event received" + this->m_ad->adapterName());
    this->m_isLoading = false;
}

template <class Network>
void RewardedUnit<Network>::HandleRewardedAdFailedToLoad(const std::string& error)
{
    Console::trace("load failed reward uuid : {0}", this->uuid());
    log::info("HandleRewardedAdFailedToLoad event received with message: " + error);
    this->noteLoadFailed();
}

template <class Network>
void RewardedUnit<Network>::HandleRewardedAdOpening()
{
    log::info("HandleRewardedAdOpening event received");
}

template <class Network>
void RewardedUnit<Network>::HandleRewardedAdFailedToShow(const std::string& error)
{
    log::info("HandleRewardedAdFailedToShow event received with message: " + error);
    this->noteShowFailed();
}

template <class Network>
void RewardedUnit<Network>::HandleUserEarnedReward(int amount, const std::string& type)
{
    log::info(format("HandleRewardedAdRewarded event received for {0} {1}", amount, type));
    // Only remembered here. The result is decided on closing, so the reward event has to arrive
    // before the close event.
    m_isRecivedReward = true;
}

template <class Network>
void RewardedUnit<Network>::HandleRewardedAdClosed()
{
    log::info("HandleRewardedAdClosed event received");
    // Reward then close gives Done; close alone gives Stop. The exchange resets the flag, so one
    // reward cannot count for the next video.
    this->noteClosed(std::exchange(m_isRecivedReward, false) ? eAdsPlayResult::Done : eAdsPlayResult::Stop);
}

template <class Network>
void RewardedUnit<Network>::HandleAdPaidEvent(const services::AdValue& value)
{
    log::info(format("HandleAdPaidEvent received with ad value (in micros): {0}, precision: {1}, currency: {2} from ad "
                     "network adapter {3}",
                     value.micros, value.precision, value.currency, this->m_ad->adapterName()));
}

// The template bodies are in this source file, so other files can link only against the
// instantiations listed here. Another network needs its own lines.
template class FullScreenUnit<ADX>;
template class FullScreenUnit<AdMob>;
template class VideoUnit<ADX>;
template class VideoUnit<AdMob>;
template class RewardedUnit<ADX>;
template class RewardedUnit<AdMob>;

} // namespace KLib
