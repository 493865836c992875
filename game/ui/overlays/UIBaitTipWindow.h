#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UIBaitTipWindowCreateData : UIGameWindowCreateData {
    UIBaitTipWindowCreateData(int fishTableId = 0) : fishTableId(fishTableId) {}

    int fishTableId;
};
