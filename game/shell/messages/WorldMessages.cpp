/*
 * Carries messages into the play world: to its state machines, the boat and crew, the fishing hook
 * and the fish on it. Each one starts from PlayScene::current(), or from currentHook for the hook,
 * and ends early when that gives null. Equipment is read from User at the moment of posting, so a
 * change must be stored there before its message is posted. The two apply helpers translate
 * equipped option items into bait size, hook effects and sinking speed.
 */
#include "game/data/user/User.h"
#include "game/shell/constants/Names.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/effects/WorldEffects.h"
#include "game/world/field/AreaTriggers.h"
#include "game/world/fish/Fish.h"
#include "game/world/fishing/FishingManager.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Boat.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/Player.h"

namespace {

/// Null outside the play scene.
Ref<FishHook> currentHook()
{
    const Ref<PlayScene> scene = PlayScene::current();
    return scene ? &scene->player().fishHook() : nullptr;
}

// Switches the bait size to the equipped grade or back to the plain size. The size lives in the
// user's status, not on the hook.
void applyBaitGrade(FishHook& hook, bool active)
{
    User& user = User::instance();
    // Without an equipped BaitGrade item the grade is 0, which leads to the reset even when active
    // is true. Otherwise the number is cut to a whole one and used as the size: 2.0 becomes the
    // eSizeType with value 2.
    const float grade = user.userOptionItem().tryGetEquipAbilityValue(eAbilityType::BaitGrade).value_or(0);
    if (active && grade > 0)
        user.userStatus().setBaitSize(static_cast<eSizeType>(static_cast<int>(grade)));
    else
        user.userStatus().resetBaitSize();

    // An equipped HideBait item has its effect switched along with the grade.
    if (user.userOptionItem().isEquip(eAbilityType::HideBait))
        hook.setActiveHideBaitEffect(active);
}

// Sets speed and sinker together, so that the hook never keeps one from an old sinker and the
// other from a new one.
void applySinker(FishHook& hook, bool active)
{
    const int itemId = User::instance().userOptionItem().tryGetEquipIdByAbility(eAbilityType::Sinker).value_or(0);
    // A null row covers both cases, switched off and nothing found. The hook then gets the common
    // sink speed and resource id 0.
    const OptionItemRow* sinker = active ? tryRowOf<OptionItemRow>(itemId) : nullptr;
    hook.setSinkSpeed(sinker ? sinker->abilityValue
                             : GameTableManager::instance().getCommonFloatValue(eCommon::SinkSpeed));
    hook.setSinker(sinker ? sinker->resId : 0);
}

} // namespace

MsgSetPlayState::MsgSetPlayState(ePlayState state, const KLib::StateArgs& args)
{
    if (const auto scene = PlayScene::current())
        scene->setStateCase(state, args);
}

MsgSetFishingState::MsgSetFishingState(eFishingState state, const KLib::StateArgs& args)
{
    if (const auto scene = PlayScene::current())
        scene->fishingMgr().setStateCase(state, args);
}

MsgSetCameraState::MsgSetCameraState(eCameraState type, Ref<Object> target, const KLib::StateArgs& args)
{
    if (const auto scene = PlayScene::current())
        scene->cameraController().setStateCase(type, std::move(target), args);
}

MsgChangeBoat::MsgChangeBoat()
{
    // Takes the id from the user's data, as the message carries none: equip first, then post.
    if (const auto scene = PlayScene::current())
        scene->player().boat().setBoat(User::instance().userBoat().equipId());
}

MsgChangeCrew::MsgChangeCrew()
{
    if (const auto scene = PlayScene::current())
        scene->player().setCrew(User::instance().userCrew().equipId());
}

MsgRefreshMoveEnd::MsgRefreshMoveEnd()
{
    if (const auto scene = PlayScene::current())
        scene->fishingMgr().refreshMoveEnd();
}

MsgRefreshBaitColor::MsgRefreshBaitColor(eSizeType type)
{
    if (const auto hook = currentHook())
        hook->setColorBySizeType(type);
}

MsgResetHookEffect::MsgResetHookEffect()
{
    const auto hook = currentHook();
    if (!hook)
        return;
    // Resets the bait and its two effects directly, whatever is equipped. The sinker is not
    // touched; MsgSetActiveHookEffect with Sinker and false takes that off.
    User::instance().userStatus().resetBaitSize();
    hook->setActiveBaitGuardEffect(false);
    hook->setActiveHideBaitEffect(false);
}

MsgSetActiveHookEffect::MsgSetActiveHookEffect(eAbilityType type, bool active)
{
    const auto hook = currentHook();
    if (!hook)
        return;
    switch (type) {
    case eAbilityType::BaitGuard: hook->setActiveBaitGuardEffect(active); break;
    case eAbilityType::HideBait: hook->setActiveHideBaitEffect(active); break;
    case eAbilityType::BaitGrade: applyBaitGrade(*hook, active); break;
    case eAbilityType::Sinker: applySinker(*hook, active); break;
    // These abilities have no effect on the hook. They are listed, without a default, so that a
    // compiler can warn when a new ability is not handled.
    case eAbilityType::None:
    case eAbilityType::Fish: break;
    }
}

MsgRespawnHangedFish::MsgRespawnHangedFish()
{
    const auto hook = currentHook();
    // The fish is held in a local reference, as it is still needed while the hook is being
    // cleared.
    const Ref<Fish> fish = hook ? hook->hangedFish() : nullptr;
    if (!fish)
        return;
    // On an event map the fish's uid is recorded with the user and the fish is reset at once;
    // elsewhere it is booked to respawn.
    if (PlayScene::playType() == ePlayType::Event) {
        User::instance().userEventMap().addFish(fish->uid());
        fish->reset();
    } else {
        fish->reserveRespawn();
    }
    // Both branches end here: the hook must let go, or the next message would handle the same fish
    // again.
    hook->setHangedFish(nullptr);
}

MsgPopDisappearEffect::MsgPopDisappearEffect(bool playSE)
{
    const auto hook = currentHook();
    if (!hook)
        return;
    popWorldEffect(ePool::DisappearEffect, hook->position(), hook->object());
    // The leading :: is needed because the parameter playSE hides the function of that name.
    if (playSE)
        ::playSE(eResource::SeFishFlap);
}

MsgUIShowAreaTitleByPortAreaTrigger::MsgUIShowAreaTitleByPortAreaTrigger()
{
    if (const auto scene = PlayScene::current()) {
        const FishingManager& fishing = scene->fishingMgr();
        fishing.portAreaTrigger().showAreaTitle(fishing.isInPort() ? eAreaType::Port : eAreaType::Sea);
    }
}
