/*
 * Applies one ad placement's rules: the scheduler holds its cool-down, the ad table gives the
 * length, and the user's state decides whether an ad is needed. Objects keep only the placement,
 * so two of them for the same placement see the same cool-down.
 */
#include "game/menus/shop/GoldForAds.h"

#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/menus/shop/Payments.h"
#include "game/shell/analytics/AnalyticsNames.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "klib/core/math/SystemRandom.h"

std::optional<std::string> GoldForAds::remainingTime() const
{
    const auto coolDown = GameSchedulerManager::instance().GetScheduleWork(eScheduler::AdsShop, id());
    if (!coolDown)
        return std::nullopt;
    return TimeHelper::timeSpan_MMSS(coolDown->RemainingTime());
}

bool GoldForAds::needsAd() const
{
    return !isCoolingDown() && !User::instance().userInfo().isNoAds();
}

void GoldForAds::pay(const RewardRow& reward) const
{
    // An interval of zero or less means the placement can be used again at once. Otherwise the
    // cool-down is started and saved before the gold is granted.
    if (const int seconds = rowOf<AdsSystemRow>(id()).intervalTime; seconds > 0) {
        GameSchedulerManager& schedulers = GameSchedulerManager::instance();
        schedulers.CreateScheduler(eScheduler::AdsShop, id(), TimeHelper::now(), TimeSpan::fromSeconds(seconds));
        schedulers.saveShopScheduler();
    }
    grantGold(KLib::SystemRandom::range(reward.minCount, reward.maxCount));
}

void GoldForAds::logWatched() const
{
    // Other placements pass through without a log entry.
    if (m_placement == eAdsSystem::ShopFreeGold)
        FirebaseAnalytics::logAdsReward(eAnalyticsParameterValue::AdsRewardShopFreeGold);
}
