#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UIFishInfoWindowCreateData : UIGameWindowCreateData {
    UIFishInfoWindowCreateData(int tableId = 0) : tableId(tableId) {}

    int tableId;
};
