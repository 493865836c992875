#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UIObserveSummonWindowCreateData : UIGameWindowCreateData {
    UIObserveSummonWindowCreateData(int summonTableId = 0) : summonTableId(summonTableId) {}

    int summonTableId;
};
