#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UIChestInfoWindowCreateData : UIGameWindowCreateData {
    UIChestInfoWindowCreateData(int uid = 0, int tableId = 0) : uid(uid), tableId(tableId) {}

    int uid;
    int tableId;
};
