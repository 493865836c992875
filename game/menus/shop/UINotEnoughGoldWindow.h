#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UINotEnoughGoldWindowCreateData : UIGameWindowCreateData {
    UINotEnoughGoldWindowCreateData(std::int64_t notEnoughGold = 0) : notEnoughGold(notEnoughGold) {}

    std::int64_t notEnoughGold;
};
