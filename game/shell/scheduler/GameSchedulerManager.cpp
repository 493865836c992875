/*
 * Catches a timed work up before re-basing it, and saves the shop's free-gold record on request.
 */
#include "game/shell/scheduler/GameSchedulerManager.h"

#include "game/data/user/User.h"

void GameSchedulerManager::resumeWork(eScheduler type, int workKey)
{
    SyncScheduleWork(type, workKey);
    SyncScheduleTime(type, workKey);
}

void GameSchedulerManager::saveShopScheduler()
{
    User::instance().userShopFreeGold().saveData();
}
