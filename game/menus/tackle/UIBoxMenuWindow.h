#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UIBoxMenuWindowCreateData : UIGameWindowCreateData {
    UIBoxMenuWindowCreateData(int tabId = 0) : tabId(tabId) {}

    int tabId;
};
