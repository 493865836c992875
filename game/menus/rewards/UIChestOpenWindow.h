#pragma once

#include "game/ui/window/UIGameWindow.h"
#include "game/world/field/eChest.h"

struct UIChestOpenWindowCreateData : UIGameWindowCreateData {
    UIChestOpenWindowCreateData(eChest chestType = eChest::None, Action onClosed = {}) : chestType(chestType)
    {
        closeCallback = std::move(onClosed);
    }

    eChest chestType;
};
