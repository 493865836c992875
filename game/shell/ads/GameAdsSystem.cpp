/*
 * Looks a placement up in its table and passes it on to the manager's matching show method, or
 * answers false itself.
 */
#include "game/shell/ads/GameAdsSystem.h"

#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/resources/GameTableManager.h"

void GameAdsSystem::showAds(eAdsSystem type, GameAdsManager& adsMgr, AdsResultCallback callback) const
{
    using eUnit = KLib::AdsUnit::eUnit;
    const auto* row = GameTableManager::instance().getRow<AdsSystemRow>(eTable::AdsSystem, static_cast<int>(type));
    // A missing row counts as off. Buying no-ads silences only rows with isAffectNoAds set.
    const bool isOn = row && row->active && !(row->isAffectNoAds && adsMgr.isNoAds());
    if (isOn && row->adsUnit == eUnit::Interstitial)
        adsMgr.showInterstitial(row->adsUnitIndex, std::move(callback));
    else if (isOn && row->adsUnit == eUnit::Reward)
        adsMgr.showReward(row->adsUnitIndex, std::move(callback));
    else
        invokeIfSet(callback, false);
}
