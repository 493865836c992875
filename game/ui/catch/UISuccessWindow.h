#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UISuccessWindowCreateData : UIGameWindowCreateData {
    UISuccessWindowCreateData(int tableId = 0) : tableId(tableId) {}

    int tableId;
};
