#pragma once

#include "game/ui/window/UIGameWindow.h"

/// Explains the seven-day login streak. Closing it before a streak has begun counts the first day.
class UIContinuousLoginBaitWindow : public UIGameWindow {
public:
    using UIGameWindow::onClose;
    void onClose() override;
};
