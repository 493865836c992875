#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UIBookWindowCreateData : UIGameWindowCreateData {
    UIBookWindowCreateData(int tabId = 0) : tabId(tabId) {}

    int tabId;
};
