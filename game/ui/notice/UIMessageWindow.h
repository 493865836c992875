#pragma once

#include "game/ui/window/UIGameWindow.h"

namespace engine {
class Button;
class Image;
} // namespace engine

/// The message box: a text, and the buttons of its kind. One callback runs, once the box has gone. A text too long
/// for the box makes it taller, as far as the screen allows, before its letters shrink.
class UIMessageWindow : public UIGameWindow {
public:
    enum class eType { None, Ok, YesNo, Toast };

    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;

    void onClickYes() { onClose(m_yesCallback, 0); }
    void onClickNo() { onClose(m_noCallback, 0); }
    using UIGameWindow::onClose;
    void onClose() override { onClose(m_closeCallback, 0); }

protected:
    void whenCreated() override;

private:
    void showButtons(eType type);
    void growForText();
    Routine coCloseAfter(float seconds);

    Ref<Button> m_btnClose, m_btnOk, m_btnYes, m_btnNo;
    Ref<Label> m_desc;
    Ref<Widget> m_panel;
    /// As the box's template has it.
    float m_panelHeight = 0;
    Action m_yesCallback, m_noCallback, m_closeCallback;
};

struct UIMessageWindowCreateData : UIGameWindowCreateData {
    UIMessageWindow::eType messageType = UIMessageWindow::eType::None;
    std::string desc;
    /// OK answers as yes does. Every way out that is no answer runs `closeCallback`.
    Action yesCallback;
    Action noCallback;
    /// Seconds of game time.
    float closeToastDuration = 0;
};

struct UIImageMessageWindowCreateData : UIMessageWindowCreateData {
    std::string spriteName;
};

/// A message box with a picture.
class UIImageMessageWindow : public UIMessageWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;

private:
    void whenCreated() override;

    Ref<Image> m_imgIcon;
};
