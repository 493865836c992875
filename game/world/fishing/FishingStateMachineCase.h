#pragma once

#include "game/world/fishing/FishingManager.h"
#include "game/world/rig/Player.h"

class UIPlayFishingButton;
class UIPlayScene;

/// Base of the fishing states, with short ways to what they steer. A state's routines run on the manager.
class FishingStateMachineCase : public KLib::StateMachineCase {
public:
    FishingStateMachineCase(FishingStateMachine& machine, FishingManager& fishingMgr)
        : StateMachineCase(machine), m_fishingMgr(fishingMgr)
    {
    }

protected:
    Player& player() const { return m_fishingMgr.player(); }
    Crew& crew() const { return player().crew(); }
    FishHook& hook() const { return player().fishHook(); }
    static UIPlayScene& hud();
    static UIPlayFishingButton& fishingButton();

    FishingManager& m_fishingMgr;
};
