/*
 * Turns an ad placement of the game into a shown ad and a yes-or-no answer. Start-up runs in a
 * coroutine that waits for the ad network, then for consent, and only then creates one
 * interstitial and one rewarded package. Placements pass through GameAdsSystem, which comes back
 * to showInterstitial or showReward; both end in the private showAds, which lets one ad run at a
 * time. Waiting for a rewarded ad to load is a separate path, with one polling coroutine per
 * component.
 */
#include "game/shell/ads/GameAdsManager.h"

#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsUnits.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/loading/GameLoading.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "klib/core/helper/SystemHelper.h"
#include "klib/platform/ads/ADXUnits.h"
#include "services/Settings.h"

using KLib::AdsUnit;
using KLib::eAdsPlayResult;
using KLib::eAdsShowResult;
using KLib::SystemHelper::isInternetReachable;

namespace {

/// The consent manager starts in this state instead of asking the player.
constexpr int ForcedConsentState = 0;
constexpr double RewardWaitSeconds = 10;
constexpr float RewardPollSeconds = 0.5f;

/// Why a rewarded ad paid nothing, when there is something to tell.
std::optional<eString> failureText(eAdsShowResult showResult, eAdsPlayResult playResult)
{
    if (showResult == eAdsShowResult::InternetNotRechable)
        return eString::MsgNotConnectNetWork;
    if (showResult == eAdsShowResult::Exhausted || playResult == eAdsPlayResult::Fail)
        return eString::MsgAdsLoading;
    if (playResult == eAdsPlayResult::Stop)
        return eString::MsgAdsNoStop;
    // A finished ad ends here, as does any other combination not handled above, and then no toast
    // opens.
    return std::nullopt;
}

// Searches the values, because the map is keyed by unit index: this is the reverse of getPkgId.
bool containsPackage(const std::map<int, int>& pkgIds, int pkgId)
{
    return std::ranges::any_of(pkgIds, [pkgId](const auto& entry) { return entry.second == pkgId; });
}

} // namespace

void GameAdsManager::describe(Fields& fields)
{
    fields("unitAdxInterstitial", m_unitAdxInterstitial);
    fields("unitAdxAdMobInterstitial", m_unitAdxAdMobInterstitial);
    fields("unitAdxReward", m_unitAdxReward);
}

void GameAdsManager::whenCreated()
{
    AdsManager::whenCreated();
    Console::assertThat(m_unitAdxInterstitial);
    Console::assertThat(m_unitAdxReward);

    // The hooks look the manager up through instance() at each call, so they hold no pointer to
    // this object.
    KLib::AdsHooks::current() = {.setClosed = [](bool isClosed) { instance().setClosed(isClosed); },
                                 .hideBanner = [] { instance().hideBanner(); },
                                 .isAnalyticsInitialized = FirebaseAnalytics::initialized};
}

void GameAdsManager::initialize(bool isNoAds)
{
    AdsManager::initialize(isNoAds);
    startRoutine(coInit());
}

// Each service reports through a callback that sets a flag, and the coroutine checks that flag
// once a frame. The packages are filled last, so until then getPkgId finds nothing and showAds
// answers false.
Routine GameAdsManager::coInit()
{
    const Ref<GameAdsManager> self = this;
    services::ads().initialize(std::bind_front(&GameAdsManager::onAdMobInitialized, self));
    while (!m_admobInitialized)
        co_await nextFrame();

    services::ads().initializeConsent(services::settings().adConsentAppId, ForcedConsentState,
                                      std::bind_front(&GameAdsManager::onADXConsentCompleted, self));
    while (!m_adxInitialized)
        co_await nextFrame();

    m_interstitialUuid = initPackage(m_interstitialPkgIds, m_unitAdxInterstitial);
    m_rewardUuid = initPackage(m_rewardPkgIds, m_unitAdxReward);
    m_initialized = true;
    // With ads removed nothing is loaded in advance, though the packages exist. A rewarded ad can
    // still be requested later, by coWaitRewardLoaded.
    if (!isNoAds()) {
        request(m_interstitialUuid);
        request(m_rewardUuid);
    }
}

void GameAdsManager::onAdMobInitialized(const std::vector<services::AdAdapterStatus>& adapters)
{
    for (const services::AdAdapterStatus& adapter : adapters) {
        log::info("Adapter: " + adapter.name + (adapter.isReady ? " is initialized." : " not ready."));
        log::info("Adapter " + adapter.name + " Description : " + adapter.description);
        // One ready adapter is enough to go on; or-ing keeps a later adapter that is not ready
        // from clearing the flag.
        m_admobInitialized |= adapter.isReady;
    }
}

void GameAdsManager::onADXConsentCompleted()
{
    log::info("onADXConsentCompleted ::: ");
    m_adxInitialized = true;
}

int GameAdsManager::initPackage(PackageIds& pkgIds, const Ref<AdsUnit>& unit)
{
    constexpr int UnitIndex = 0;
    // The package is recorded even when the table has no row for its unit; the returned uuid is
    // then 0. Index 0 is the only one filled, so showReward(1, callback) answers false.
    const int pkgId = pkgIds[UnitIndex] = addPackage();
    const AdsIdRow* row = tableOf<AdsIdTable>().findRow(AdsUnit::eCom::ADX, getDevice(), unit->unitType(), UnitIndex);
    return row ? addUnit(*unit, pkgId, row->appId, row->unitId) : 0;
}

void GameAdsManager::showAds(eAdsSystem type, AdsResultCallback callback)
{
    m_gameAdsSystem.showAds(type, *this, std::move(callback));
}

void GameAdsManager::showInterstitial(int unitIndex, AdsResultCallback callback)
{
    showAds(m_interstitialPkgIds, unitIndex, false, std::move(callback));
}

void GameAdsManager::showReward(int unitIndex, AdsResultCallback callback)
{
    showAds(m_rewardPkgIds, unitIndex, true, std::move(callback));
}

void GameAdsManager::showAds(const PackageIds& packageIdx, int unitIndex, bool isReward, AdsResultCallback callback)
{
    // Refusals are answered at once, before the overlay or the sound is touched.
    const int pkgId = getPkgId(packageIdx, unitIndex);
    // Offline, a rewarded ad goes on so that the player is told why there is none.
    if (pkgId < 0 || m_isShowing || !(isReward || isInternetReachable()))
        return invokeIfSet(callback, false);

    const auto busy = GameLoadingContainer::showBusy();
    // Set before show(), so that a request made while the ad is up is refused.
    m_isShowing = true;
    SoundManager::instance().pauseAll();
    show(pkgId, [this, busy, isReward, callback](eAdsShowResult showResult, eAdsPlayResult playResult) {
        Console::trace("Run Ads Callback");
        busy->done();
        SoundManager::instance().unPauseAll();

        // Both results must be good: Show together with Stop, for example, gives false.
        const bool success = showResult == eAdsShowResult::Show && playResult == eAdsPlayResult::Done;
        Console::guarded([&] {
            invokeIfSet(callback, success);
            if (const auto text = failureText(showResult, playResult); text && isReward)
                GameUIManager::instance().openToastWindow(StringHelper::get(*text));
        });
        // Cleared after the caller's callback has run, so a callback that asks for another ad
        // straight away is still answered false.
        m_isShowing = false;
    });
}

bool GameAdsManager::isRewardLoaded() const
{
    const Ref<AdsUnit> unit = getUnit(m_rewardUuid);
    return unit && unit->isLoaded();
}

void GameAdsManager::asyncRewardLoaded(Component& component, LoadCallback callback)
{
    if (!callback)
        return;
    // An ad that is already loaded is answered before this call returns, and leaves no entry in
    // m_rewardWaits.
    if (isRewardLoaded())
        return callback(eAdsLoadResult::Done);

    std::erase_if(m_rewardWaits, [](const RewardWait& wait) { return !wait.component; });
    // A second call for the same component is dropped together with its callback. A wait that has
    // finished keeps its entry, so it blocks new ones too.
    if (std::ranges::find(m_rewardWaits, Ref(component), &RewardWait::component) != m_rewardWaits.end())
        return;
    const RoutineHandle routine = startRoutine(coWaitRewardLoaded(component, std::move(callback)));
    m_rewardWaits.push_back({component, routine});
}

void GameAdsManager::stopRewardLoaded(Component& component)
{
    const auto wait = std::ranges::find(m_rewardWaits, Ref(component), &RewardWait::component);
    if (wait == m_rewardWaits.end())
        return;
    // The handle is copied out first, because erase() invalidates the iterator.
    const RoutineHandle routine = wait->routine;
    m_rewardWaits.erase(wait);
    routine.stop();
}

Routine GameAdsManager::coWaitRewardLoaded(Ref<Component> component, LoadCallback callback)
{
    const DateTime start = TimeHelper::now();
    if (isInternetReachable())
        request(m_rewardUuid);

    while (component && component->isEnabled()) {
        // Tested before the loaded check, so losing the connection during the wait answers
        // InternetReachable even if an ad has arrived meanwhile.
        if (!isInternetReachable())
            co_return callback(eAdsLoadResult::InternetReachable);
        if (isRewardLoaded())
            co_return callback(eAdsLoadResult::Done);
        // The limit is only noticed at a poll, so with a step of 0.5 seconds the answer can come
        // about half a second after the ten are over.
        if ((TimeHelper::now() - start).totalSeconds() > RewardWaitSeconds)
            co_return callback(eAdsLoadResult::TimeOut);
        co_await waitRealSeconds(RewardPollSeconds);
    }
}

void GameAdsManager::noAds()
{
    setNoAds(true);
    User::instance().userInfo().setNoAds(true);
    // The unit is hidden directly, because hideBanner() does nothing once isNoAds() is true.
    if (const Ref<AdsUnit> banner = getUnit(m_bannerUuid))
        banner->hide();
}

void GameAdsManager::setClosed(bool isClosed)
{
    m_isClosed = isClosed;
    Console::trace("Ads Close : {0}", isClosed);
}

void GameAdsManager::initBanner(bool isNoAds, eDevice device, const AdsIdTable& adsIdTable)
{
    const int pkgId = addPackage();
    if (const AdsIdRow* row = adsIdTable.findRow(AdsUnit::eCom::ADX, device, AdsUnit::eUnit::Banner, 0))
        m_bannerUuid = addUnit<KLib::ADXBanner>(pkgId, row->appId, row->unitId);
    if (!isNoAds)
        request(m_bannerUuid);
}

void GameAdsManager::showBanner()
{
    if (const Ref<AdsUnit> banner = getUnit(m_bannerUuid); banner && !isNoAds())
        banner->show([](eAdsShowResult, eAdsPlayResult) {});
}

void GameAdsManager::hideBanner()
{
    if (const Ref<AdsUnit> banner = getUnit(m_bannerUuid); banner && !isNoAds())
        banner->hide();
}

bool GameAdsManager::containRewardPkgId(int pkgId) const
{
    return containsPackage(m_rewardPkgIds, pkgId);
}

bool GameAdsManager::containInterstitialPkgId(int pkgId) const
{
    return containsPackage(m_interstitialPkgIds, pkgId);
}

eDevice GameAdsManager::getDevice()
{
    return eDevice::Android;
}

int GameAdsManager::getPkgId(const PackageIds& pkgIds, int unitIndex)
{
    // An unknown index gives -1, which showAds recognises by its sign.
    const auto found = pkgIds.find(unitIndex);
    return found == pkgIds.end() ? -1 : found->second;
}

void registerAdsComponents()
{
    registerComponent<GameAdsManager>("GameAdsManager");
    registerComponent<ADXAdMobInterstitial>("ADXAdMobInterstitial");
}
