#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
class Label;
} // namespace engine

/// A strip at the top of the screen, over every scene and window, for as long as the player's changes cannot be
/// saved; it says why, and then for a moment that saving works again. It takes no touches, so play goes on.
class UISaveProblemBanner : public Component {
public:
    /// Puts the strip in place for the rest of the run; it shows itself when needed.
    static void open();

    void describe(Fields& fields) override;

private:
    void whenCreated() override;
    void eachFrame() override;

    Ref<Image> m_strip;
    Ref<Label> m_text;
    Color m_problemColor, m_savedColor;
    float m_secondsToHide = 0;
    int m_shownProblem = 0;
};
