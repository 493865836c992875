#pragma once

#include "game/ui/window/UIGameWindow.h"

namespace CrossApp::CanvasUI {
class UILandScapeController;
}

struct UIMoreGameWindowCreateData : UIGameWindowCreateData {
    UIMoreGameWindowCreateData(bool isShowQuitButton = false) : isShowQuitButton(isShowQuitButton) {}

    bool isShowQuitButton;
};

/// Shows other games. Opened by the back key, it also carries the game's only quit button.
class UIMoreGameWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;

    using UIGameWindow::onClose;
    /// Also restarts the time that the back key stopped.
    void onClose() override;
    void onQuitGame();

private:
    void whenCreated() override;

    Ref<CrossApp::CanvasUI::UILandScapeController> m_uiLandScapeController;
    Ref<Object> m_objQuitButton;
};
