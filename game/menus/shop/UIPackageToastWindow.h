#pragma once

#include "game/ui/window/UIToastWindow.h"

struct UIPackageToastWindowCreateData : UIToastWindowCreateData {
    UIPackageToastWindowCreateData(int rewardPackageId = 0) : rewardPackageId(rewardPackageId) {}

    int rewardPackageId;
};
