/*
 * Leads the player out of the play world to a reload, the aquarium, a ground map or an event map.
 * A map request checks its row and normally asks the player; a yes runs a stored action that ends
 * a running summon, builds the load data and changes the scene. Each route finishes in
 * leavePlayFor. The stored actions hold the map row by reference, so the row must outlive the
 * question.
 */
#include "game/shell/scenes/SceneHelper.h"

#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/analytics/AnalyticsNames.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/loading/GameSceneLoading.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/StringIds.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/world/field/SummonManager.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Player.h"
#include "game/world/scenery/DayController.h"

namespace {

// The scene change is requested before the play state becomes MoveScene. A new way out should come
// through here, so that it does both.
void leavePlayFor(const char* sceneName, std::shared_ptr<GameLoadSceneData> loadData)
{
    GameSceneLoadingContainer::changeScene(sceneName, std::move(loadData));
    post<MsgSetPlayState>(ePlayState::MoveScene);
}

bool isSummonRunning()
{
    return GameSchedulerManager::instance().GetScheduleWorkCount(eScheduler::Summon) > 0;
}

/// What a yes does in the end: leaving costs the summon that was running when the question was asked.
Action departureFor(const auto& row)
{
    // The type of the row picks the loadMap overload, for a ground map or an event map. A summon
    // that ends by itself while the question is open still gets the removeSummon call.
    return [&row, endsSummon = isSummonRunning()] {
        if (endsSummon)
            SummonManager::instance().removeSummon();
        SceneHelper::loadMap(row);
    };
}

void askToMove(const GroundRow& row, Action yes)
{
    const std::string question = StringHelper::get(eString::MsgAskMoveMap, StringHelper::get(row.mapNameId));
    // The action for a yes makes the same test within the same request, so the warning is shown
    // just when a yes will cost the summon.
    if (isSummonRunning())
        post<MsgYesNoImageMessageWindow>(eSprite::IconWarning,
                                         StringHelper::get(eString::MsgSummonCancle) + "\n" + question, yes);
    else
        post<MsgYesNoMessageWindow>(question, yes);
}

} // namespace

void SceneHelper::loadScenePlayReload()
{
    const auto loadData = std::make_shared<LoadDataLoadSceneData>();
    loadData->isReLoad = true;
    leavePlayFor(eScene::LoadData, loadData);
}

void SceneHelper::loadScenePlayToAquarium()
{
    // Without a play scene there is no position or time of day to remember, so the request is
    // dropped.
    const Ref<PlayScene> play = PlayScene::current();
    if (!play)
        return;
    UserInfo& info = User::instance().userInfo();
    info.curPlayerPosX = play->player().object().position().x;
    info.curDayEvaluate = play->dayController().dayEvaluate();
    leavePlayFor(eScene::Aquarium, std::make_shared<AquariumLoadSceneData>(info.curAquariumId));
}

void SceneHelper::loadSceneLoadMap(const MapRow* mapRow, bool noAsk)
{
    if (!mapRow || !mapRow->active)
        return;
    // Only departureFor removes a summon, so a move without the question leaves a running one
    // alone.
    if (noAsk)
        loadMap(*mapRow);
    else
        askToMove(*mapRow, departureFor(*mapRow));
}

void SceneHelper::loadSceneLoadEventMap(const EventMapRow* eventMapRow, bool useAds)
{
    if (!eventMapRow || !eventMapRow->active)
        return;
    UserEventMap& event = User::instance().userEventMap();
    // The event's state is noted before the question and compared at the yes. If it was running
    // and has ended, the player gets a toast and stays; if it was not running, loadMap starts it.
    const Action enter = [&event, isReturning = event.isEventing(), depart = departureFor(*eventMapRow)] {
        // The way back is free, so it must not start a new event when the old one ends during the question.
        if (isReturning && !event.isEventing())
            return gameUI().openToastWindow(StringHelper::get(eString::MsgCloseEventMap));
        depart();
        FirebaseAnalytics::logEvent(eAnalyticsEvent::EventEntryEventMap);
    };
    // The ad comes after the yes and wraps the same action, so without a reward there is no move
    // and no event is started.
    const Action enterAfterAd = [enter] {
        GameAdsManager::instance().showAds(eAdsSystem::MoreEventMap, [enter](bool isRewarded) {
            if (!isRewarded)
                return;
            enter();
            FirebaseAnalytics::logAdsReward(eAnalyticsParameterValue::AdsMoreEventMap);
        });
    };
    askToMove(*eventMapRow, useAds ? enterAfterAd : enter);
}

void SceneHelper::loadMap(const MapRow& mapRow)
{
    const auto loadData = std::make_shared<LoadMapLoadSceneData>();
    loadData->mapId = mapRow.id;
    leavePlayFor(eScene::LoadMap, loadData);
}

void SceneHelper::loadMap(const EventMapRow& eventMapRow)
{
    if (UserEventMap& event = User::instance().userEventMap(); !event.isEventing())
        event.startEvent();
    const auto loadData = std::make_shared<LoadMapLoadSceneData>();
    loadData->eventMapId = eventMapRow.id;
    // The default play type is Normal, so an event map has to set it for LoadMapScene to pass on.
    loadData->playType = ePlayType::Event;
    leavePlayFor(eScene::LoadMap, loadData);
}
