#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UIToastWindowCreateData : UIGameWindowCreateData {
    std::string desc;
    /// Real seconds from the end of the fade-in.
    float closeDelay = 1;
};

/// A short notice that closes by itself, or sooner at a touch. Its close callback runs once it has gone. Over another
/// window it keeps off that window's words, which come back while it fades out.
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
    void eachLateFrame() override;

    Ref<Label> m_desc;

private:
    Routine coCloseLater();
    /// Moves the panel up or down from its place to the nearest spot that covers none of the words of the window
    /// below, or the fewest.
    void keepOffWordsBelow();

    float m_closeDelay = 1;
    Action m_closeCallback;
    std::optional<Vec2> m_home;
    /// What the panel was last placed by: the words below, the screen and its own size.
    struct Placement {
        std::vector<Rect> words;
        Rect screen, size;
        bool operator==(const Placement&) const = default;
    };
    Placement m_placement;
};
