/*
 * Sets up the fishing screen and drives it frame by frame. initialize prepares camera, fishing and
 * map, then picks Idle, Intro or Cartoon by where the player comes from. update runs the base
 * scene, the play state, fishing and the map in that order, and the camera follows in the late
 * frame, after they have moved. The rest reacts to the outside: the back button, the summon's
 * timer and the app being paused.
 */
#include "game/world/play/PlayScene.h"

#include "engine/app/Input.h"
#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GamePoolManager.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/notice/UIMoreGameWindow.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/field/MapManager.h"
#include "game/world/field/SummonManager.h"
#include "game/world/fishing/FishingManager.h"
#include "game/world/scenery/DayController.h"

namespace {

constexpr int AquariumExitsPerAd = 5;

// A type of its own, by which perRun finds this value.
struct PlayTypeSlot {
    ePlayType type = ePlayType::Normal;
};

} // namespace

Ref<PlayScene> PlayScene::current()
{
    return GameSceneManager::instance().tryGetCurrentScene<PlayScene>(eScene::Play);
}

ePlayType PlayScene::playType()
{
    return perRun<PlayTypeSlot>().type;
}

void PlayScene::setPlayType(ePlayType type)
{
    perRun<PlayTypeSlot>().type = type;
}

const GroundRow& PlayScene::groundRow()
{
    User& user = User::instance();
    // Event and ordinary play keep separate current ids, so the play type has to be set before the
    // row is asked for.
    if (playType() == ePlayType::Event)
        return rowOf<EventMapRow>(user.userEventMap().curEventMapId);
    return rowOf<MapRow>(user.userMap().curMapId());
}

bool PlayScene::isBackFromAquarium()
{
    return GameSceneManager::instance().prevSceneName() == eScene::Aquarium;
}

void PlayScene::describe(Fields& fields)
{
    GameScene::describe(fields);
    fields("fishingMgr", m_fishingMgr);
    fields("mapMgr", m_mapMgr);
    fields("cameraController", m_cameraController);
    fields("daycontroller", m_daycontroller);
    fields("titleCameraDummy", m_titleCameraDummy);
}

void PlayScene::whenCreated()
{
    Console::assertThat(m_fishingMgr);
    Console::assertThat(m_mapMgr);
    Console::assertThat(m_cameraController);
    Console::assertThat(m_daycontroller);
    Console::assertThat(m_titleCameraDummy);
}

Player& PlayScene::player() const
{
    return m_fishingMgr->player();
}

Ref<FishingFieldMap> PlayScene::fieldMap() const
{
    return m_mapMgr->getFieldMap<FishingFieldMap>();
}

UIPlayScene& PlayScene::hud() const
{
    return *getUI<UIPlayScene>();
}

void PlayScene::initialize()
{
    GameScene::initialize();
    gameUI().initialize(eTag::RootCanvas);
    m_cameraController->initialize();
    // The fishing cases must exist before a play state is set below, because the play states post
    // the first fishing state.
    m_fishingMgr->initialize();
    buildMap();
    m_stateMachine.addCases(*this);

    if (isBackFromAquarium())
        return returnFromAquarium();

    UserInfo& info = User::instance().userInfo();
    // A fresh start takes the time of day from the ground's row and stores it; returnFromAquarium
    // sets the stored value again, so the day goes on where it was.
    info.curDayEvaluate = groundRow().dayEvaluate;
    m_daycontroller->setDayEvaluate(info.curDayEvaluate);

    const GameSceneManager& scenes = GameSceneManager::instance();
    // A map change or a reload goes straight to Idle, without title, cartoon or the reset of the
    // hook effects. The load data may be null, hence the check before isReLoad.
    const auto loadData = scenes.loadData<PlayLoadSceneData>();
    if (scenes.prevSceneName() == eScene::LoadMap || (loadData && loadData->isReLoad))
        return setStateCase(ePlayState::Idle);

    post<MsgResetHookEffect>();
    // Going by the branch, isShowCartoon is true once the story has been shown: false leads to
    // Cartoon.
    setStateCase(info.isShowCartoon() ? ePlayState::Intro : ePlayState::Cartoon);
}

void PlayScene::buildMap()
{
    const int id = groundRow().id;
    if (playType() == ePlayType::Event)
        m_mapMgr->setEventMap(id);
    else
        m_mapMgr->setMap(id);
    m_daycontroller->initialize(playType(), id);
}

void PlayScene::returnFromAquarium()
{
    User& user = User::instance();
    UserInfo& info = user.userInfo();
    m_daycontroller->setDayEvaluate(info.curDayEvaluate);
    setStateCase(ePlayState::Idle);

    // The count goes up only when the first two conditions hold, since && stops before it. It is
    // raised before the test, so with a step of 5 the ad comes at counts 5, 10 and 15, not at the
    // first exit.
    if (!info.isNoAds() && user.userTutorial().isAllCompleted() && ++info.aquariumExitCount % AquariumExitsPerAd == 0)
        GameAdsManager::instance().showAds(eAdsSystem::ExitAquarium, [](auto) {});
}

void PlayScene::update()
{
    GameScene::update();
    m_stateMachine.update();
    m_fishingMgr->update();
    m_mapMgr->update();
    updateEscapeButton();
    updateCheckSummon();
}

void PlayScene::eachLateFrame()
{
    m_cameraController->lateUpdate();
    m_mapMgr->lateUpdate();
}

void PlayScene::Dispose(bool disposing)
{
    if (disposing) {
        // The objects outlast this by a frame, in which whatever waited for the windows to close would go on.
        m_fishingMgr->stopAllRoutines();
        GamePoolManager::instance().Dispose();
    }
    GameScene::Dispose(disposing);
}

bool PlayScene::changeBlur(bool active)
{
    // False means that the blur already was as asked, so a caller can tell whether the change was
    // its own.
    if (m_cameraController->isBlurred() == active)
        return false;
    m_cameraController->setActiveBlur(active);
    return true;
}

void PlayScene::setActiveMainPanel(bool active, bool useFade)
{
    hud().setActiveMainPanel(active, useFade);
}

void PlayScene::updateEscapeButton()
{
    const GameSceneManager& scenes = GameSceneManager::instance();
    if (!Input::current().wasBackReleased() || scenes.isLoading() || scenes.isUILoading() ||
        TutorialManager::instance().isRunning())
        return;

    // An open window takes the key even when it will not close: while it is moving or blocks the
    // key, nothing behind it reacts.
    if (const Ref<UIGameWindow> window = gameUI().getLastWindow<UIGameWindow>()) {
        if (!window->isWindowTwenning() && !window->useBlockEscapeKey())
            window->onClose();
    } else if (getCurStateCase() == ePlayState::Idle) {
        // Time is stopped only when the boat is sailing or a cast is under way; at rest the window
        // opens with time running.
        if (m_fishingMgr->getCurStateCase() != eFishingState::Idle)
            Time::setScale(0);
        gameUI().openMoreGameWindow({/*isShowQuitButton=*/true});
    }
}

void PlayScene::updateCheckSummon()
{
    const int summonId = SummonManager::instance().curSummonedId();
    // Worked out afresh each frame, so the timer resumes by itself when the last reason to hold it
    // ends. A time scale of 0, as the pause window sets, is one of them.
    if (const auto work = GameSchedulerManager::instance().GetScheduleWork(eScheduler::Summon, summonId))
        work->SetPause(getCurStateCase() == ePlayState::MoveScene || m_isPauseSummonTime || Time::scale() == 0);
}

void PlayScene::whenAppPaused(bool paused)
{
    openPauseWindow(paused);
}

void PlayScene::openPauseWindow(bool pause)
{
    // Acts only when a pause begins during Casting or Reeling. The call with false returns at
    // once, so coming back to the app does not set time going again.
    const eFishingState state = m_fishingMgr->getCurStateCase();
    if (!pause || TutorialManager::instance().isRunning() ||
        (state != eFishingState::Casting && state != eFishingState::Reeling))
        return;
    // With one of these windows already open, a second pause would only stack another on top.
    for (const char* path : {eWindow::PauseWindow, eWindow::OptionWindow, eWindow::MoreGameWindow})
        if (gameUI().isOpenedByPath(path))
            return;

    Time::setScale(0);
    gameUI().openPauseWindow();
}
