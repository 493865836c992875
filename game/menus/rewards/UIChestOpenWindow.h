#pragma once

#include "game/ui/window/UIGameWindow.h"

/// The rows of the chest table.
enum class eChest { None, Silver, Gold };

struct UIChestOpenWindowCreateData : UIGameWindowCreateData {
    UIChestOpenWindowCreateData(eChest chestType = eChest::None, Action onClosed = {}) : chestType(chestType)
    {
        closeCallback = std::move(onClosed);
    }

    eChest chestType;
};
