/*
 * Handles the app going to the background and coming back. A pause stops the clock, saves the
 * aquarium and event map records and books notifications; a resume restarts the clock and lets the
 * timed works catch up. In the start and logo scenes the saves and notifications are left out, and
 * the timed works are synced only if the player is already loaded.
 */
#include "game/shell/scenes/GameSceneManager.h"

#include "engine/app/Application.h"
#include "engine/system/Clock.h"
#include "game/data/user/User.h"
#include "game/shell/notifications/NotificationManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"

bool GameSceneManager::isStartingUp() const
{
    return isCurrentScene(eScene::Start) || isCurrentScene(eScene::Logo);
}

void GameSceneManager::whenAppPaused(bool pause)
{
    Clock& clock = Application::current().clock();
    if (pause)
        clock.pause();
    else
        clock.resume();
    // The timed works run from the moment that the player is loaded, which is under the logo.
    if (User::instance().isInitialized())
        syncSchedulerByPause(pause);
    if (isStartingUp())
        return;
    if (pause) {
        saveAquariumByPauseOrQuit();
        saveEventMapByPauseOrQuit();
    }
    sendNotifyByPause(pause);
}

void GameSceneManager::saveAquariumByPauseOrQuit()
{
    if (!isStartingUp())
        User::instance().userAquarium().saveData();
}

void GameSceneManager::saveEventMapByPauseOrQuit()
{
    if (!isStartingUp())
        User::instance().userEventMap().saveData();
}

void GameSceneManager::syncSchedulerByPause(bool pause)
{
    if (pause)
        return;
    User::instance().userAquarium().syncScheduler();
    User::instance().userShopFreeGold().syncScheduler();
    GameSchedulerManager::instance().syncAdsSellCarryScheduler();
}

void GameSceneManager::sendNotifyByPause(bool pause)
{
    // Cancelled on a pause too, so pausing twice does not book a notification twice, and on a
    // resume the returning player is left with none.
    NotificationHelper::cancelAllNotify();
    if (!pause || !User::instance().isInitialized())
        return;
    // Without a time there is nothing to announce, and nothing is booked.
    if (const auto time = User::instance().userDailyReserve().getNotifyTime())
        NotificationHelper::sendDailyReserveNotify(*time);
    if (const auto time = User::instance().userAquarium().getNotifyTime())
        NotificationHelper::sendAquariumGoldNotify(*time);
}
