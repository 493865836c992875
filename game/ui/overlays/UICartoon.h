#pragma once

#include "engine/scene/Tween.h"
#include "game/Prelude.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class Button;
class Image;
class Widget;
} // namespace engine

/// The story that opens a new game. Its clip ends by calling `onSkip`, which leads on to the title.
class UICartoon : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;
    void onSkip();

private:
    void whenCreated() override;
    Routine coInput();
    /// Lets the skip button glow up after `delay`, or come back from where it is fading, and fade away again once no
    /// input has come for a while.
    void tweenSkipButton(float delay);
    /// Starts the wait after which the shown skip button fades away.
    void holdSkipButton();
    Tween fadeCurtain(float from, float to);

    /// The curtain.
    Ref<Image> m_imgPanel;
    Ref<Button> m_btnSkip;
    Ref<Object> m_objCutContent;
    /// The letterbox bars.
    Ref<Widget> m_rectTopBlock, m_rectBottomBlock;
    bool m_isSkipFadingIn = false, m_isSkipShown = false;
    bool m_hadPointerInput = false;
    bool m_isEnding = false;
};
