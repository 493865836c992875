#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UISellWindowCreateData : UIGameWindowCreateData {
    UISellWindowCreateData(int tableId = 0, Action yesCallback = {})
        : tableId(tableId), yesCallback(std::move(yesCallback))
    {
    }

    int tableId;
    Action yesCallback;
};
