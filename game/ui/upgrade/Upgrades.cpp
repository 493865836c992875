/*
 * Carries out upgrades for both the page and the window. gearOf finds the user's own gear, a price
 * or an ad pays, and raiseLevel then does the raising, so the sound and the marker message
 * accompany either way of paying.
 */
#include "game/ui/upgrade/Upgrades.h"

#include "game/data/user/User.h"
#include "game/menus/shop/Payments.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/ResourceIds.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/text/StringHelper.h"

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

std::string levelText(int level)
{
    return engine::format("{0} {1}", StringHelper::get(eString::Lv), level);
}

bool upgradeForGold(eUpgradeType type)
{
    UserGearLevel& gear = gearOf(type);
    // The level is checked first, so no gold is spent on gear that cannot rise.
    if (gear.isMaxLevel() || !trySpendGold(gear.upgradePrice()))
        return false;
    raiseLevel(gear);
    return true;
}

void upgradeForAd(eUpgradeType type, Ref<Component> view, Action upgraded)
{
    GameAdsManager::instance().showAds(eAdsSystem::Upgrade, [=](bool finished) {
        if (!finished)
            return;
        FirebaseAnalytics::logAdsReward(eAnalyticsParameterValue::AdsRewardUpgrade);
        // Checked once the ad is over, as the level may have changed while it ran.
        if (gearOf(type).isMaxLevel())
            return;
        raiseLevel(gearOf(type));
        // Only the callback depends on the view; the level has already been raised.
        if (view)
            upgraded();
    });
}
