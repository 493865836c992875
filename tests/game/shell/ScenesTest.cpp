/*
 * Drives the whole game shell through launches, scene changes, pauses and save loading, and checks
 * what the player's data and the screen look like afterwards. Scene changes are requested through
 * SceneHelper or GameSceneLoadingContainer and finish over later frames, so tests call arrive or
 * run time before looking at the result. The player, the summon and the timed works live in
 * singletons that a change of scene or save has to bring along or clear. A restart followed by a
 * boot shows what really reached storage.
 */
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/loading/GameLoading.h"
#include "game/shell/loading/GameSceneLoading.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/StringIds.h"
#include "game/world/field/SummonManager.h"
#include "game/world/play/PlayScene.h"
#include "services/Conditions.h"
#include "services/Settings.h"
#include "tests/game/shell/ShellTest.h"

namespace {

class ScenesTest : public ShellTest {
protected:
    static UserCurrency& wallet() { return User::instance().userCurrency(); }
    static const MapRow& reef() { return rowOf<MapRow>(2); }
    static void startSummon() { SummonManager::instance().summon(111); }

    // Captures the current player as a cloud save. Tests take the blob first and change the player
    // afterwards, so that loading it reveals what gets replaced.
    static std::string cloudBlob()
    {
        UserDataSerializer records;
        records.readAllData();
        return records.getParseCloudDataToByte();
    }

    // The clock moves while the app is paused, so the game meets the whole gap at once on resuming
    // instead of frame by frame.
    void away(double seconds)
    {
        app().setPaused(true);
        timeSource().advance(TimeSpan::fromSeconds(seconds));
        app().setPaused(false);
    }

    // Loads a cloud blob through the same LoadData scene a restore uses, and returns once the
    // change has been waited for.
    void loadCloudSave(std::string blob)
    {
        const auto loadData = std::make_shared<LoadDataLoadSceneData>();
        loadData->data = std::move(blob);
        GameSceneLoadingContainer::changeScene(eScene::LoadData, loadData);
        arrive();
    }
};

TEST_F(ScenesTest, TheFirstLaunchSavesEverythingAndTheNextFindsIt)
{
    boot();
    for (int key = 0; key < UserDataKeyCount; ++key) {
        const char* name = nameOf(static_cast<eUserDataKey>(key));
        EXPECT_TRUE(app().preferences().has(name)) << name;
    }
    EXPECT_EQ(scenes().prevSceneName(), eScene::Logo);
    wallet().increaseGold(1234);
    const std::int64_t gold = wallet().gold();

    restart();
    // A failing analytics check must not keep the second launch from reaching the saved player.
    services::setBehaviour(services::Request::AnalyticsCheck, {services::Behaviour::Fail});
    boot();
    takeError("Firebase");
    EXPECT_EQ(wallet().gold(), gold);
}

TEST_F(ScenesTest, PausingBeforeThePlayerIsLoadedSavesNothing)
{
    // The stalled check holds the launch in the Start scene, before there is a player. A save on
    // pausing at that point would store an empty player over whatever was there.
    services::setBehaviour(services::Request::AnalyticsCheck, {services::Behaviour::Stall});
    launch();
    runSeconds(1);
    app().setPaused(true);
    EXPECT_TRUE(scenes().isCurrentScene(eScene::Start));
    EXPECT_TRUE(UserDataSerializer::isDataEmpty());
}

TEST_F(ScenesTest, PausingSavesTheFishCaughtInAnEvent)
{
    boot();
    User::instance().userEventMap().startEvent();
    User::instance().userEventMap().addFish(7001);
    // No save is requested here, so the fish can come back only if leaving the game stores it.
    restart();
    boot();
    EXPECT_TRUE(User::instance().userEventMap().containsFish(7001));
}

TEST_F(ScenesTest, TimeAwayCountsOnceThePlayerIsLoadedEvenOnTheLogo)
{
    launch();
    // The player is ready while the logo is still showing, and that gap between loading and
    // arriving is what the first absence tests.
    ASSERT_TRUE(runUntil([] { return User::instance().isInitialized(); }));
    UserAquarium& aquarium = User::instance().userAquarium();
    GameSchedulerManager& works = GameSchedulerManager::instance();
    const int perSecond = rowOf<FishRow>(101).collect;
    aquarium.addFish(1, 101);
    for (const auto& [type, key] : {std::pair{eScheduler::AdsShop, works.ShopFreeGoldKey},
                                    std::pair{eScheduler::AdsSellCarry, works.SellCarryKey}})
        works.CreateScheduler(type, key, TimeHelper::now(), TimeSpan::fromSeconds(60));

    ASSERT_TRUE(scenes().isCurrentScene(eScene::Logo));
    // Ten seconds away should earn exactly ten times the fish's rate, even though the play scene
    // has not been reached.
    away(10);
    EXPECT_EQ(aquarium.getSafeGold(1), 10 * perSecond);

    arrive();
    away(3600);
    // A finished work stays listed for one more frame, so its count reaches zero on the second.
    runFrames(2);
    // The hour is not paid in full: the safe stops near collectTime seconds of income. One
    // second's yield is allowed as tolerance.
    EXPECT_NEAR(aquarium.getSafeGold(1), rowOf<FishRow>(101).collectTime * perSecond, perSecond);
    EXPECT_EQ(works.GetScheduleWorkCount(eScheduler::AdsShop), 0);
    EXPECT_EQ(works.GetScheduleWorkCount(eScheduler::AdsSellCarry), 0);
}

TEST_F(ScenesTest, AnOfferedUpdateWaitsForAnAnswerAndThenGoesOn)
{
    // The local server plays the store page and offers version 9.1, which makes the launch ask
    // about an update.
    m_server.reply("/details", R"(Current Version "htlgb"><span class="htlgb">9.1</span>)" + std::string(200, ' '));
    services::settings().storePageUrl = m_server.url("/details?id=");
    launch();
    ASSERT_TRUE(waitFor([] { return gameUI().isOpenedByPath(eWindow::UpdateMessageWindow); }));
    runSeconds(Fade);
    EXPECT_EQ(gameUI().getLastWindow()->object().parent()->tag(), "LoadingCanvas");
    // A tap away from the buttons must neither dismiss the question nor let the launch continue.
    tap({5, 5});
    runSeconds(2);
    EXPECT_TRUE(scenes().isCurrentScene(eScene::Logo));

    choose("YesButton");
    arrive();
    EXPECT_EQ(scenes().prevSceneName(), eScene::Logo);
    EXPECT_EQ(gameUI().windowCount(), 0);
}

TEST_F(ScenesTest, TwoChangesInOneFrameRunInTurnAndLeaveNothingBehind)
{
    boot();
    const auto second = std::make_shared<PlayLoadSceneData>(true);
    GameSceneLoadingContainer::changeScene(eScene::Play);
    // This second request arrives before the first has run, so it has to wait its turn. Its data
    // object identifies which of the two changes is current.
    GameSceneLoadingContainer::changeScene(eScene::Play, second);
    // A window that stops time under the cover must not stop the cover.
    post<MsgOKMessageWindow>("Hello", nullptr, nullptr, true);

    // After 1.4 seconds the first change is still the current one; by 3.6 seconds the second has
    // finished too.
    runSeconds(1.4f);
    EXPECT_NE(scenes().loadData(), second);
    runSeconds(2.2f);
    EXPECT_EQ(scenes().loadData(), second);
    EXPECT_FALSE(scenes().isLoading());
    EXPECT_EQ(gameUI().windowCount(), 0);
    // The message window stopped time, so closing it with the scene must also bring the scale back
    // to 1.
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(uiObjectAt({640, 360}));
}

TEST_F(ScenesTest, TheBusyOverlayBlocksUntilItIsDoneHoweverEarly)
{
    boot();
    // With game time stopped, the overlay can only progress on real time.
    Time::setScale(0);
    // A wait of 0 finishes the overlay before it counts as loading, though it already blocks
    // touches. A wait of 2 finishes it once it is fully up. In both cases the callback must run
    // exactly once.
    for (const float wait : {0.f, 2.f}) {
        int ends = 0;
        const auto busy = GameLoadingContainer::showBusy();
        runSeconds(wait);
        EXPECT_TRUE(uiObjectAt({5, 5}));
        EXPECT_EQ(scenes().isUILoading(), wait > 0);

        busy->done([&] { ++ends; });
        runSeconds(0.5f);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(scenes().isUILoading());
        EXPECT_FALSE(uiObjectAt({5, 5}));
    }
}

TEST_F(ScenesTest, LeavingForAnotherGroundWarnsOfTheSummonAndEndsItOnlyOnYes)
{
    boot();
    MapRow closed = reef();
    closed.active = false;
    // An inactive map and a null one are both ignored without opening a window.
    SceneHelper::loadSceneLoadMap(&closed);
    SceneHelper::loadSceneLoadMap(nullptr);
    EXPECT_EQ(gameUI().windowCount(), 0);

    startSummon();
    // A position other than 0 shows later that moving to another ground resets it.
    User::instance().userInfo().curPlayerPosX = 30;
    SceneHelper::loadSceneLoadMap(&reef());
    runSeconds(Fade);
    EXPECT_TRUE(shows(StringHelper::get(eString::MsgSummonCancle) + "\nSet sail for this sea?\nCoral Reef"));
    // No leaves the summon running and starts no change, so the same request can be made again
    // below.
    choose("NoButton");
    EXPECT_TRUE(SummonManager::instance().isCurSummoned());
    EXPECT_FALSE(scenes().isLoading());

    SceneHelper::loadSceneLoadMap(&reef());
    runSeconds(Fade);
    choose("YesButton");
    arrive();
    EXPECT_FALSE(SummonManager::instance().isCurSummoned());
    EXPECT_EQ(User::instance().userMap().curMapId(), 2);
    EXPECT_EQ(User::instance().userInfo().curPlayerPosX, 0);
}

TEST_F(ScenesTest, AnEventStartsOnEntryButNotAfterAnAdThatFailed)
{
    boot();
    UserEventMap& event = User::instance().userEventMap();
    const EventMapRow& today = rowOf<EventMapRow>(event.admissionEventMapId());

    services::setBehaviour(services::Request::AdShow, {services::Behaviour::Fail});
    // The second argument asks for entry by way of an ad. The ad fails here, so the event must not
    // begin even after Yes.
    SceneHelper::loadSceneLoadEventMap(&today, true);
    runSeconds(Fade);
    choose("YesButton");
    runSeconds(4);
    EXPECT_FALSE(event.isEventing());
    EXPECT_EQ(PlayScene::playType(), ePlayType::Normal);

    SceneHelper::loadSceneLoadEventMap(&today, false);
    runSeconds(Fade);
    choose("YesButton");
    arrive();
    EXPECT_TRUE(event.isEventing());
    EXPECT_EQ(event.curEventMapId, today.id);
    EXPECT_EQ(PlayScene::playType(), ePlayType::Event);
}

TEST_F(ScenesTest, AnEventThatEndsBeforeTheAnswerStartsAgainOnlyForAnAd)
{
    boot();
    UserEventMap& event = User::instance().userEventMap();
    const EventMapRow& today = rowOf<EventMapRow>(event.admissionEventMapId());
    event.startEvent();

    SceneHelper::loadSceneLoadEventMap(&today, false);
    // One second more than the event's length passes while the question is open, so the answer
    // comes too late for the running event.
    away(today.eventTime + 1);
    runSeconds(Fade);
    choose("YesButton");
    EXPECT_TRUE(shows(StringHelper::get(eString::MsgCloseEventMap)));
    runSeconds(5);
    // The count of 1 comes from startEvent above; the late Yes must not use up another admission.
    EXPECT_EQ(event.admissionCount(), 1);
    ASSERT_EQ(PlayScene::playType(), ePlayType::Normal);

    SceneHelper::loadSceneLoadEventMap(&today, true);
    runSeconds(Fade);
    choose("YesButton");
    // The ad needs time to play before its ContinueButton can be chosen; after that the admission
    // count rises to 2.
    runSeconds(6);
    choose("ContinueButton");
    arrive();
    EXPECT_EQ(event.admissionCount(), 2);
    EXPECT_EQ(PlayScene::playType(), ePlayType::Event);
}

TEST_F(ScenesTest, AReloadForgetsTheSummonAndTellsThePlayScene)
{
    boot();
    startSummon();
    SceneHelper::loadScenePlayReload();
    arrive();
    EXPECT_FALSE(SummonManager::instance().isCurSummoned());
    // The summon's timed work has to go as well, not just the summoned state.
    EXPECT_EQ(GameSchedulerManager::instance().GetScheduleWorkCount(eScheduler::Summon), 0);
    EXPECT_TRUE(scenes().loadData<PlayLoadSceneData>()->isReLoad);
}

TEST_F(ScenesTest, ACloudSaveReplacesThePlayerAndABadOneKeepsTheTimedWorks)
{
    boot();
    const std::int64_t savedGold = wallet().gold();
    // The blob is taken before the 500 gold is added, so a successful load brings back savedGold
    // and a refused one leaves savedGold + 500.
    const std::string blob = cloudBlob();
    wallet().increaseGold(500);
    User::instance().userAquarium().addFish(1, 101);
    runFrames();
    const int works = GameSchedulerManager::instance().getAllScheduleWorkCount();
    // Without at least one work, the comparison after a bad load would prove nothing.
    ASSERT_GT(works, 0);

    for (const char* bad : {"", "no blob"}) {
        loadCloudSave(bad);
        takeErrors();
        EXPECT_EQ(wallet().gold(), savedGold + 500);
        EXPECT_EQ(GameSchedulerManager::instance().getAllScheduleWorkCount(), works);
    }
    loadCloudSave(blob);
    EXPECT_EQ(wallet().gold(), savedGold);
}

TEST_F(ScenesTest, RemovedAdsOutlastACloudSaveFromBeforeThePurchase)
{
    boot();
    // This blob still says that ads are on. The purchase must survive loading it and then be
    // stored for the next launch.
    const std::string blob = cloudBlob();
    GameAdsManager::instance().noAds();
    loadCloudSave(blob);
    restart();
    boot();
    EXPECT_TRUE(User::instance().userInfo().isNoAds());
}

TEST_F(ScenesTest, ARestoreAddsToWhatThePlayerHas)
{
    boot();
    wallet().increaseGold(500);
    const std::int64_t gold = wallet().gold();
    User::instance().userReel().upgrade();
    User::instance().userAquarium().addFish(1, 101);

    UserDataSerializer local;
    local.readAllData();
    const auto loadData = std::make_shared<LoadDataLoadSceneData>();
    loadData->isRestore = true;
    // The restored JSON names just the rod. Merged with the local data it sets the rod to 9, while
    // the upgraded reel and the gold keep their local values.
    loadData->restoreJsonData = local.getRestoreData(R"({"userRodData": {"tableId": 9}})");
    GameSceneLoadingContainer::changeScene(eScene::LoadData, loadData);
    arrive();
    EXPECT_EQ(User::instance().userRod().tableId(), 9);
    // The fish must be collecting again after the restore, which needs its timed work to be
    // running.
    EXPECT_GT(GameSchedulerManager::instance().GetScheduleWorkCount(eScheduler::AquariumFishCollect), 0);

    restart();
    boot();
    EXPECT_EQ(User::instance().userRod().tableId(), 9);
    EXPECT_EQ(User::instance().userReel().tableId(), 2);
    EXPECT_EQ(wallet().gold(), gold);
}

} // namespace
