/*
 * Walks through the due notices as a single coroutine. Each step decides from the user's data
 * whether it has anything to show, and coNoWindow stands between the steps so that the next begins
 * after the last one's windows have closed. Steps that must not repeat leave a mark in the user's
 * data.
 */
#include "game/world/fishing/IdleNotices.h"

#include "game/data/user/User.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/notice/UIMoreGameWindow.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/play/PlayScene.h"
#include "klib/core/helper/SystemHelper.h"

namespace {

constexpr int CatchesBeforeMoreGames = 10;
constexpr float MapToastSeconds = 1.5f;

// With no window open the loop is skipped, so a notice that was not due costs no frame.
Routine coNoWindow()
{
    while (gameUI().windowCount() > 0)
        co_await nextFrame();
}

Routine coCountLogin()
{
    User& user = User::instance();
    const UserContinuousLoginBait& streak = user.userContinuousLoginBait();
    if (!isTutorialCompleted(eTutorial::Carry) || streak.day() < 1 || streak.isGetReward())
        co_return;

    // Shared with the callback, which may still fire after this routine has been stopped and its
    // locals are gone.
    const auto isFilled = std::make_shared<bool>(false);
    PlayScene::current()->hud().uiPlayTop().uiPlayInfo().fillLoginGauge([isFilled](bool) { *isFilled = true; });
    while (!*isFilled)
        co_await nextFrame();
}

void offerMoreGames()
{
    UserInfo& info = User::instance().userInfo();
    // The count has to be exactly 10: a player who first gets here with 11 catches is not asked.
    // Offline, the offer is made only while isNoAds is false.
    if ((KLib::SystemHelper::isInternetReachable() || !info.isNoAds()) && info.canOpenMoreGameWindow &&
        info.fishingSuccessCount == CatchesBeforeMoreGames) {
        // Cleared before the window opens, or the next rest with still 10 catches would offer it
        // again.
        info.canOpenMoreGameWindow = false;
        gameUI().openMoreGameWindow({});
    }
}

void announceSummon()
{
    // Takes one finished fish from the queue per run; an id of 0 or less means that none is
    // waiting.
    const int fishId = User::instance().userSummon().dequeueCompleteFish();
    if (fishId <= 0)
        return;
    const std::string& name = StringHelper::get(rowOf<FishRow>(fishId).nameId);
    gameUI().openToastWindow(StringHelper::get(eString::MsgSummonConditionDone, name));
    playSE(eResource::SeDiscovery);
    post<MsgUIRefreshBookMarker>();
}

void unlockMap(const MapRow& row)
{
    User& user = User::instance();
    if (!row.active || user.userMap().isAcquired(row.id) || !user.userCatalog().containFish(row.openConditionFishId))
        return;
    // Acquiring the map makes the check above fail from now on, so its toast comes once.
    user.userMap().acquire(row.id);
    post<MsgUIRefreshBookMarker>();
    gameUI().openImageToastWindow(StringHelper::get(eString::MsgAcquiredNewMap, StringHelper::get(row.mapNameId)),
                                  row.iconMiniName, {}, MapToastSeconds);
    playSE(eResource::SeDiscovery);
}

void introduceMap()
{
    const UserMap& maps = User::instance().userMap();
    const int mapId = maps.curMapId();
    if (PlayScene::playType() == ePlayType::Event || !maps.isAcquired(mapId) || maps.isEntry(mapId))
        return;

    // The entry is recorded from the observe window's callback, not when the toast appears, so a
    // player who leaves earlier is introduced again. The id is captured by value because both
    // callbacks run after this function has returned.
    const auto lookRound = [mapId] {
        gameUI().openObserveMapWindow([mapId] { User::instance().userMap().entry(mapId); });
    };
    const std::string& name = StringHelper::get(rowOf<MapRow>(mapId).mapNameId);
    gameUI().openToastWindow(StringHelper::get(eString::MsgEntryNewMap, name), lookRound, MapToastSeconds);
}

} // namespace

Routine coShowIdleNotices()
{
    while (GameSceneManager::instance().isLoading())
        co_await nextFrame();

    post<MsgOpenReserveWindow>();
    // Gives windows opened by the message a frame to appear before they are counted.
    co_await nextFrame();
    co_await coNoWindow();
    co_await coCountLogin();
    co_await coNoWindow();
    offerMoreGames();
    co_await coNoWindow();
    announceSummon();
    co_await coNoWindow();
    for (const MapRow* row : tableOf<MapTable>().rows()) {
        unlockMap(*row);
        // Waits inside the loop too, so two maps opened by the same catch are announced in turn.
        co_await coNoWindow();
    }
    introduceMap();
    co_await coNoWindow();
}
