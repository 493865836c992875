#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UIToastWindowCreateData : UIGameWindowCreateData {
    std::string desc;
    /// Real seconds from the end of the fade-in.
    float closeDelay = 1;
};

/// A short notice that closes by itself, or sooner at a touch. Its close callback runs once it has gone.
class UIToastWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;

    using UIGameWindow::onClose;
    void onClose() override;

protected:
    void whenCreated() override;
    void whenEnabled() override;
    void onFadeOpenDone() override;

    Ref<Label> m_desc;

private:
    Routine coCloseLater();

    float m_closeDelay = 1;
    Action m_closeCallback;
};
