/*
 * Runs one cast from the power gauge to the catch. Releasing the button in ControlPower moves the
 * target, Casting winds up and throws the hook from the crew's callback, and Reeling reads the
 * button until the line is short enough for ReelingEnd, which spends the items and goes back to
 * Idle. Fail and ReelReturn are the side branch that brings a hook without bait to the same
 * ReelingEnd. The states share the hook, the button, the two casting dummies and the user's data,
 * so what one of them switches on, a later one has to switch off.
 */
#include "game/world/fishing/CastStates.h"

#include "engine/physics/Physics.h"
#include "game/shell/constants/Names.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/catch/UISuccessWindow.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/radar/UIPlayRadarButton.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/fish/Fish.h"
#include "game/world/rig/Crew.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/FishLine.h"
#include "game/world/rig/HookItems.h"

namespace {

// Points to negative x, against the throw, since a cast's distance is added towards positive x.
constexpr Vec2 WindUpForce{-5200, 0};

// Bubbles a second.
constexpr float CalmBubbles = 5;
constexpr float JerkBubbles = 30;
constexpr float ReturnBubbles = 50;

// Used twice: a tap jerks the hook only while more line than this is out, and ReelReturn ends at
// this length.
float restingLineLength()
{
    return GameSettings::instance().fishing().fishingLine.defaultFishLineDistance;
}

/// Only a beginner is pointed to the upgrades after a fish was too strong, and only the first few times.
void offerUpgrade()
{
    User& user = User::instance();
    UserInfo& info = user.userInfo();
    // Read and cleared in one go, even when no window opens, so one lost fish prompts at most
    // once.
    const bool wasTooStrong = std::exchange(info.fishingFailedByPower, false);
    // Until the Upgrade tutorial is completed the count is held at 0, so earlier failures use up
    // none of the offers. Afterwards a rod of level 3 with a count of 3 still gets the window,
    // while level 4 or a count of 4 does not.
    if (!isTutorialCompleted(eTutorial::Upgrade))
        info.fishingFailedCountByPower = 0;
    else if (wasTooStrong && user.userRod().level() <= 3 && info.fishingFailedCountByPower <= 3)
        gameUI().openUpgradeWindow();
}

} // namespace

void FishingStateMachineControlPower::begin(const KLib::StateArgs&)
{
    Console::trace("FishingState : ControlPower");
    // The panel goes off for the whole cast; both endings in ReelingEnd send the same message with
    // true.
    post<MsgUISetActiveByFishingPanel>(false, true);
    hud().uiPlayCastingPowerGauge().setAcitve(true);
}

void FishingStateMachineControlPower::update()
{
    if (!fishingButton().isPointerUp())
        return;

    UIPlayCastingPowerGauge& gauge = hud().uiPlayCastingPowerGauge();
    // The gauge scales the user's length: a power of 0.5 and a length of 40 push the target 20
    // further along x. The push is added to where the target stands, so casts would add up unless
    // FishingManager::resetEndCastingPointDummy puts it back in between.
    const float distance = gauge.getCastingPowerAndStop() * User::instance().userStatus().length();
    Object& target = m_fishingMgr.castingEndPointDummy();
    target.setPosition(target.position() + Vec3(distance, 0, 0));

    gauge.setAcitve(false);
    fishingButton().setMode(UIPlayFishingButton::Mode::None);
    setCase(eFishingState::Casting);
}

void FishingStateMachineCasting::begin(const KLib::StateArgs&)
{
    Console::trace("FishingState : Casting");
    player().fishLine().excuteTight();
    crew().setAni(eCrewAni::Casting);
    post<MsgSetCameraState>(eCameraState::CastingReady, hook().object());
    hook().addForce(WindUpForce);
    hook().setStateCase(FishHook::eState::CastingReady);
    crew().setCastingCallback([this] { throwHook(); });
}

void FishingStateMachineCasting::throwHook()
{
    // The line was tightened for the wind-up and has to run free for the flight. The start point
    // is taken from the hook now, after the wind-up force has moved it, and the fly points are set
    // before the camera message reads the flight time.
    player().fishLine().excuteLoose();
    Object& start = m_fishingMgr.castingStartPointDummy();
    start.setPosition(hook().position());
    hook().setFlyPoints(start, m_fishingMgr.castingEndPointDummy());
    post<MsgSetCameraState>(eCameraState::Casting, hook().object(), hook().totalFlyTime());
    playSE(eResource::SeWhip);
    hook().setStateCase(FishHook::eState::Casting, FishHook::FlyCallbacks{.onEndFly = [this] { land(); }});
}

void FishingStateMachineCasting::land()
{
    setCase(eFishingState::Reeling);
    hook().setStateCase(FishHook::eState::Reeling);
    post<MsgSetCameraState>(eCameraState::Follow, hook().object());
}

void FishingStateMachineReeling::begin(const KLib::StateArgs&)
{
    Console::trace("FishingState : Reeling");
    hud().uiWaterDepth().setActive(true);
    hud().uiPlayRadarButton().setActive(true);
    hud().uiPlayRadarButton().setCanClick(true);
    fishingButton().setMode(UIPlayFishingButton::Mode::Reeling);

    // Without an equipped HideBait value the optional is empty and the bait stays visible.
    // ReelingEnd switches the hiding off again.
    if (const auto seconds = User::instance().userOptionItem().tryGetEquipAbilityValue(eAbilityType::HideBait))
        hook().setExecuteHide(true, *seconds);
    TutorialManager::instance().runTutorial(eTutorial::Reeling);
}

void FishingStateMachineReeling::update()
{
    // The surface lies at y 0: a hook at y -12 shows a depth of 12, and one still above the water
    // shows 0.
    const float y = hook().position().y;
    hud().uiWaterDepth().setDepth(y < 0 ? -y : 0);

    // A line as short as the rod's tip is high cannot reach the water.
    if (hook().distance() <= std::abs(crew().rodEndRigidbody()->position().y))
        return setCase(eFishingState::ReelingEnd);

    // The three button checks do not exclude each other, so a single frame may both jerk the hook
    // and start to wind it in. The jerk also needs the hook to be under water.
    const UIPlayFishingButton& button = fishingButton();
    if (button.isPointerDown() && hook().distance() > restingLineLength() && y < 0) {
        hook().hooking();
        hook().setWaterTrailEmmision(JerkBubbles);
    }
    if (button.isPointerDowned()) {
        // This branch runs in each frame of a hold, so the clip is asked for only while another
        // one is playing.
        if (crew().animationName() != eCrewAni::Reeling)
            crew().setAni(eCrewAni::Reeling);
        const UserStatus& status = User::instance().userStatus();
        hook().reeling(hook().hangedFish() ? status.hangedReelSpeed() : status.reelSpeed());
    }
    if (button.isPointerUp()) {
        crew().setAni(eCrewAni::Idle);
        hook().setWaterTrailEmmision(CalmBubbles);
    }
}

void FishingStateMachineFail::begin(const KLib::StateArgs&)
{
    Console::trace("FishingState : Fail");
    m_fishingMgr.startRoutine(coDelay());
}

// Leaves the bare hook in view for a second before it is wound in. The bait mesh stays off through
// ReelReturn until ReelingEnd shows it again.
Routine FishingStateMachineFail::coDelay()
{
    hook().setEnableBaitMesh(false);
    co_await waitSeconds(1);
    setCase(eFishingState::ReelReturn);
}

void FishingStateMachineReelReturn::begin(const KLib::StateArgs&)
{
    Console::trace("FishingState : ReelReturn");
    hook().setWaterTrailEmmision(ReturnBubbles);
}

// Reads no button: the speed comes from the common table, and the end is the resting length
// instead of the height of the rod's tip.
void FishingStateMachineReelReturn::update()
{
    if (hook().distance() <= restingLineLength())
        setCase(eFishingState::ReelingEnd);
    else
        hook().reeling(GameTableManager::instance().getCommonFloatValue(eCommon::ReelReturnSpeed));
}

void FishingStateMachineReelingEnd::begin(const KLib::StateArgs&)
{
    Console::trace("FishingState : ReelingEnd");
    fishingButton().reset();
    hud().uiWaterDepth().setDepth(0);
    hud().uiWaterDepth().setActive(false);
    hud().uiPlayRadarButton().setActive(false);
    hud().uiPlayRadarButton().setCanClick(false);
    hook().setEnableBaitMesh(true);

    spendItems();
    hook().setExecuteHide(false);
    hook().setStateCase(FishHook::eState::Idle);
    crew().setAni(eCrewAni::Hook);
    post<MsgSetCameraState>(eCameraState::ReelingEnd, player().defaultCameraDummy());

    if (hook().hangedFish())
        endWithCatch();
    else
        endEmptyHanded();
}

// The per-cast items are used up whether or not a fish hangs on the hook. Bait is charged here for
// a catch; without one, endEmptyHanded decides about it.
void FishingStateMachineReelingEnd::spendItems()
{
    UserOptionItem& items = User::instance().userOptionItem();
    for (const eAbilityType ability : PerCastAbilities)
        items.useItem(ability);
    if (hook().hangedFish())
        items.useItem(eAbilityType::BaitGrade);
    // A second loop, so that no effect is refreshed before all the uses are booked.
    for (const eAbilityType ability : PerCastAbilities)
        refreshHookEffect(ability);
}

void FishingStateMachineReelingEnd::endWithCatch()
{
    UserInfo& info = User::instance().userInfo();
    // The nibbles before the bite are paid for with this cast's bait, and must not cost the next cast's too.
    info.fishingFailed = false;
    ++info.fishingSuccessCount;
    info.addCaughtFishCount();
    m_fishingMgr.startRoutine(coDelayOpenSuccessWindow());
}

// The fish stays on the hook: the window decides what becomes of it.
Routine FishingStateMachineReelingEnd::coDelayOpenSuccessWindow()
{
    // The state remains ReelingEnd during this second. The fish is read after the wait, so it must
    // still hang on the hook by then.
    co_await waitSeconds(1);
    post<MsgUISetActiveByFishingPanel>(true, true);
    gameUI().openSuccessWindow({hook().hangedFish()->tableId()});
    setCase(eFishingState::Idle);
}

void FishingStateMachineReelingEnd::endEmptyHanded()
{
    post<MsgUISetActiveByFishingPanel>(true, true);
    offerUpgrade();

    User& user = User::instance();
    // Reading the flag also clears it, so a failure is charged to one cast and not to the next.
    if (std::exchange(user.userInfo().fishingFailed, false)) {
        user.userOptionItem().useItem(eAbilityType::BaitGrade);
        // Asked after the use, which may have been the last of the bait. Only then is the bait
        // size reset; bait that is still equipped keeps it.
        if (!user.userOptionItem().isEquip(eAbilityType::BaitGrade))
            user.userStatus().resetBaitSize();
        post<MsgPopDisappearEffect>(false);
    }
    setCase(eFishingState::Idle);
}
