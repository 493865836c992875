#pragma once

#include "game/ui/window/UIGameWindow.h"

enum class eShopTab { OptionItem, Boat, Crew, Special };

struct UIShopWindowCreateData : UIGameWindowCreateData {
    UIShopWindowCreateData(eShopTab tabId = eShopTab::OptionItem) : tabId(tabId) {}

    eShopTab tabId;
};
