#include "game/ui/upgrade/Upgrades.h"

#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/ResourceIds.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/windows/GameUIManager.h"

namespace {

void raiseLevel(UserGearLevel& gear)
{
    gear.upgrade();
    playSE(eResource::SeUpgrade);
    post<MsgUIRefreshCanAcquiresMarker>();
}

} // namespace

UserGearLevel& gearOf(eUpgradeType type)
{
    User& user = User::instance();
    if (type == eUpgradeType::Rod)
        return user.userRod();
    if (type == eUpgradeType::FishLine)
        return user.userFishLine();
    return user.userReel();
}

std::int64_t goldShortOf(const UserGearLevel& gear)
{
    return std::abs(gear.upgradePrice() - User::instance().userCurrency().gold());
}

bool upgradeForGold(eUpgradeType type)
{
    UserGearLevel& gear = gearOf(type);
    if (gear.isMaxLevel())
        return false;
    if (!gear.canUpgrade()) {
        gameUI().openNotEnoughGoldWindow(goldShortOf(gear));
        return false;
    }
    User::instance().userCurrency().decreaseGold(gear.upgradePrice());
    raiseLevel(gear);
    return true;
}

void upgradeForAd(eUpgradeType type, Ref<Component> view, Action upgraded)
{
    GameAdsManager::instance().showAds(eAdsSystem::Upgrade, [=](bool finished) {
        if (!finished)
            return;
        FirebaseAnalytics::logAdsReward(eAnalyticsParameterValue::AdsRewardUpgrade);
        if (gearOf(type).isMaxLevel())
            return;
        raiseLevel(gearOf(type));
        if (view)
            upgraded();
    });
}
