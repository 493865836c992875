#pragma once

#include "game/shell/messages/StateIds.h"
#include "klib/core/state/StateMachine.h"

class FishingManager;

/// The states that decide what the player's touches do: sail, cast or reel.
class FishingStateMachine : public KLib::StateMachine {
public:
    using eCase = eFishingState;

    void addCases(FishingManager& fishingMgr);
};
