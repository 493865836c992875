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
    /// Lets the skip button glow up and fade away again.
    void tweenSkipButton(float delay);
    Tween fadeCurtain(float from, float to);

    /// The curtain.
    Ref<Image> m_imgPanel;
    Ref<Button> m_btnSkip;
    Ref<Object> m_objCutContent;
    /// The letterbox bars.
    Ref<Widget> m_rectTopBlock, m_rectBottomBlock;
    bool m_isTweeningSkipButton = false;
    bool m_isEnding = false;
};
