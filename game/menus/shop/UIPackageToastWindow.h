#pragma once

#include "game/ui/window/UIToastWindow.h"

struct UIPackageToastWindowCreateData : UIToastWindowCreateData {
    UIPackageToastWindowCreateData(int rewardPackageId = 0) : rewardPackageId(rewardPackageId) {}

    int rewardPackageId;
};

/// Lists what a package gave, a line for each reward.
class UIPackageToastWindow : public UIToastWindow {
public:
    void initialize(const WindowOptions& createData) override;
};
