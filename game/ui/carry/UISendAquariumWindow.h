#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UISendAquariumWindowCreateData : UIGameWindowCreateData {
    UISendAquariumWindowCreateData(int tableId = 0, Action sendAquariumCallback = {})
        : tableId(tableId), sendAquariumCallback(std::move(sendAquariumCallback))
    {
    }

    int tableId;
    Action sendAquariumCallback;
};
