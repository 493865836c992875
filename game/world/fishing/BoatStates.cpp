#include "game/world/fishing/BoatStates.h"

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "game/data/user/User.h"
#include "game/shell/helpers/VibrationManager.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/fishing/IdleNotices.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Boat.h"
#include "game/world/rig/FishLine.h"

namespace {

/// Between its sailing lesson and its first catch, the tutorial keeps the boat where the fish are.
bool isMooredByTutorial()
{
    return isTutorialCompleted(eTutorial::Move) && !isTutorialCompleted(eTutorial::Carry);
}

} // namespace

void FishingStateMachineIntro::begin(const KLib::StateArgs&)
{
    Console::trace("FishingState : Intro");
}

void FishingStateMachineIdle::begin(const KLib::StateArgs&)
{
    Console::trace("FishingState : Idle");
    m_fishingMgr.resetEndCastingPointDummy();
    fishingButton().reset();
    fishingButton().setMode(UIPlayFishingButton::Mode::Casting);
    hud().uiMoveGuide().refresh();
    hud().uiPlayBottom().refreshAquariumMarker();
    hud().uiMoveTouchPanel().reset();
    User::instance().userStatus().resetBaitHp();
    post<MsgSetCameraState>(eCameraState::Idle, player().defaultCameraDummy());
    post<MsgUIRefreshFishnetMarker>();
    m_fishingMgr.startRoutine(coBeginUIWorks());
}

Routine FishingStateMachineIdle::coBeginUIWorks()
{
    m_isDoneBeginUIWorks = false;
    co_await coShowIdleNotices();
    m_isDoneBeginUIWorks = true;
}

void FishingStateMachineIdle::update()
{
    if (!m_isDoneBeginUIWorks)
        return;
    updateUIWorks();
    if (!m_isDoneUpdateUIWorks)
        return;

    if (fishingButton().isPointerDown()) {
        User& user = User::instance();
        if (user.userCarry().count() < user.userStatus().maxCarry())
            return setCase(eFishingState::ControlPower);
        gameUI().openToastWindow(StringHelper::get(eString::FishnetFull));
        playSE(eResource::SeFail);
    } else if (hud().uiMoveTouchPanel().isPointerDown() && !isMooredByTutorial()) {
        setCase(eFishingState::Move);
    }
}

// Sends the player home once an event's time is up.
void FishingStateMachineIdle::updateUIWorks()
{
    if (PlayScene::playType() != ePlayType::Event || User::instance().userEventMap().isEventing() ||
        m_isShowCloseEventToast || gameUI().windowCount() > 0 ||
        PlayScene::current()->getCurStateCase() == ePlayState::MoveScene)
        return;

    m_isDoneUpdateUIWorks = false;
    m_isShowCloseEventToast = true;
    const auto leave = [this, owner = Ref<FishingManager>(m_fishingMgr)] {
        const int prevMapId = std::exchange(User::instance().userMap().prevMapId, 0);
        SceneHelper::loadSceneLoadMap(&rowOf<MapRow>(prevMapId > 0 ? prevMapId : 1), true);
        if (owner)
            m_isDoneUpdateUIWorks = true;
    };
    gameUI().openToastWindow(StringHelper::get(eString::MsgCloseEventMap), leave, 2);
}

void FishingStateMachineMove::begin(const KLib::StateArgs&)
{
    Console::trace("FishingState : Move");
    post<MsgUISetActiveByMovePanel>(false, true);
    post<MsgSetCameraState>(eCameraState::Move, player().defaultCameraDummy());
    player().fishLine().excuteTight();
}

void FishingStateMachineMove::update()
{
    Player& rig = player();
    if (!hud().uiMoveTouchPanel().isPointerDowned()) {
        rig.boat().setActiveEmmision(false);
        if (rig.acceleration() <= Player::MinSpeed) {
            rig.stop();
            setCase(eFishingState::Idle);
        }
        return;
    }

    const bool isAtStart = rig.position().x == 0;
    const bool isAtEnd = rig.position().x == rig.boatMoveEndPosX() || rig.position().x == rig.mapMoveEndPosX();
    rig.boat().setActiveEmmision(!isAtStart && !isAtEnd);
    if (!isAtStart && !isAtEnd)
        isRunVibration = false;

    const float side = Input::current().pointer().x - Application::current().screenSize().x / 2;
    if (side == 0)
        return;
    rig.move(side > 0 ? Player::MoveDirection::Right : Player::MoveDirection::Left);
    if ((side > 0 ? isAtEnd : isAtStart) && !std::exchange(isRunVibration, true))
        VibrationManager::triggerFailure();
}

void FishingStateMachineMove::end()
{
    post<MsgUISetActiveByMovePanel>(true, true);
    hud().uiPlayBottom().setActivePanel(true, true, 0.2f);
    player().fishLine().excuteLoose();
}
