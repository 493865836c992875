/*
 * Builds the fishing states and gives them their way to the HUD. The states keep references to the
 * machine and the manager, so they must not outlive either.
 */
#include "game/world/fishing/FishingStateMachine.h"

#include "game/ui/hud/UIPlayScene.h"
#include "game/world/fishing/BoatStates.h"
#include "game/world/fishing/CastStates.h"
#include "game/world/play/PlayScene.h"

UIPlayScene& FishingStateMachineCase::hud()
{
    // Looked up anew on each call. PlayScene::current is null while another scene is current, so a
    // state may use the HUD only while the play scene is.
    return PlayScene::current()->hud();
}

UIPlayFishingButton& FishingStateMachineCase::fishingButton()
{
    return hud().uiPlayBottom().uiPlayFishingButton();
}

void FishingStateMachine::addCases(FishingManager& fishingMgr)
{
    // A new value of eFishingState needs a line here before any state can switch to it.
    addCase(eCase::Intro, std::make_unique<FishingStateMachineIntro>(*this, fishingMgr));
    addCase(eCase::Idle, std::make_unique<FishingStateMachineIdle>(*this, fishingMgr));
    addCase(eCase::Move, std::make_unique<FishingStateMachineMove>(*this, fishingMgr));
    addCase(eCase::ControlPower, std::make_unique<FishingStateMachineControlPower>(*this, fishingMgr));
    addCase(eCase::Casting, std::make_unique<FishingStateMachineCasting>(*this, fishingMgr));
    addCase(eCase::Reeling, std::make_unique<FishingStateMachineReeling>(*this, fishingMgr));
    addCase(eCase::ReelingEnd, std::make_unique<FishingStateMachineReelingEnd>(*this, fishingMgr));
    addCase(eCase::ReelReturn, std::make_unique<FishingStateMachineReelReturn>(*this, fishingMgr));
    addCase(eCase::Fail, std::make_unique<FishingStateMachineFail>(*this, fishingMgr));
}
