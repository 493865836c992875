#pragma once

#include "game/ui/window/UIGameWindow.h"

/// While it is open the aquarium is in its decoration mode. It lets touches through to the decorations.
class UIAquariumDecoWindow : public UIGameWindow {
public:
    void initialize(const WindowOptions& createData) override;
    using UIGameWindow::onClose;
    void onClose() override;
};

/// Explains the aquarium. All of it is in the template.
class UIAquariumTipWindow : public UIGameWindow {};
