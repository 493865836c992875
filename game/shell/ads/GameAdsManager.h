#pragma once

#include "game/Prelude.h"
#include "game/shell/ads/GameAdsSystem.h"
#include "klib/platform/ads/AdsManager.h"
#include "services/Ads.h"

#include <map>

namespace KLib {
class ADXInterstitial;
class ADXRewarded;
} // namespace KLib

class ADXAdMobInterstitial;
class AdsIdTable;
enum class eDevice;

/// Answers the game's ad placements. While an ad shows, the busy overlay is up and all sound is paused; afterwards
/// the caller hears whether it was watched to its end, and a toast explains a rewarded ad that was not.
class GameAdsManager : public KLib::AdsManager<GameAdsManager> {
public:
    /// `InternetReachable` is the answer when the device is offline.
    enum class eAdsLoadResult { InternetReachable, Done, TimeOut };

    using LoadCallback = std::function<void(eAdsLoadResult)>;

    void describe(Fields& fields) override;

    /// Starts the ad networks and loads the first ads. Until that is done, every placement answers false.
    void initialize(bool isNoAds) override;
    bool initialized() const { return m_initialized; }

    /// Calls back exactly once, with true only for a finished ad. The caller may be gone by then, so a callback
    /// that pays should capture values.
    void showAds(eAdsSystem type, AdsResultCallback callback);
    void showInterstitial(int unitIndex, AdsResultCallback callback);
    void showReward(int unitIndex, AdsResultCallback callback);
    bool isShowing() const { return m_isShowing; }

    bool isRewardLoaded() const;
    /// Waits up to ten seconds for a rewarded ad, and gives up silently once `component` is gone or disabled. A
    /// component gets one wait until it calls stopRewardLoaded.
    void asyncRewardLoaded(Component& component, LoadCallback callback);
    void stopRewardLoaded(Component& component);

    /// Removes ads for good, and saves that.
    void noAds();

    /// False for the moment between an ad's closing and its result, in which sounds are held back.
    bool isClosed() const { return m_isClosed; }
    void setClosed(bool isClosed);

    void initBanner(bool isNoAds, eDevice device, const AdsIdTable& adsIdTable);
    void showBanner();
    void hideBanner();
    void setBannerPosition(services::BannerPosition) {}

    bool containRewardPkgId(int pkgId) const;
    bool containInterstitialPkgId(int pkgId) const;
    static eDevice getDevice();

private:
    /// Package ids by unit index.
    using PackageIds = std::map<int, int>;

    struct RewardWait {
        Ref<Component> component;
        RoutineHandle routine;
    };

    static int getPkgId(const PackageIds& pkgIds, int unitIndex);

    void whenCreated() override;
    Routine coInit();
    void onAdMobInitialized(const std::vector<services::AdAdapterStatus>& adapters);
    void onADXConsentCompleted();
    int initPackage(PackageIds& pkgIds, const Ref<KLib::AdsUnit>& unit);
    void showAds(const PackageIds& packageIdx, int unitIndex, bool isReward, AdsResultCallback callback);
    Routine coWaitRewardLoaded(Ref<Component> component, LoadCallback callback);

    Ref<KLib::ADXInterstitial> m_unitAdxInterstitial;
    Ref<ADXAdMobInterstitial> m_unitAdxAdMobInterstitial;
    Ref<KLib::ADXRewarded> m_unitAdxReward;
    GameAdsSystem m_gameAdsSystem;
    PackageIds m_interstitialPkgIds;
    PackageIds m_rewardPkgIds;
    // 0 while there is no such unit.
    int m_bannerUuid = 0;
    int m_interstitialUuid = 0;
    int m_rewardUuid = 0;
    bool m_isShowing = false;
    bool m_isClosed = true;
    bool m_initialized = false;
    bool m_admobInitialized = false;
    bool m_adxInitialized = false;
    std::vector<RewardWait> m_rewardWaits;
};

/// Makes the ads manager and the game's own ad unit available to templates.
void registerAdsComponents();
