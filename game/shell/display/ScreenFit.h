#pragma once

#include "game/Prelude.h"

// Components that adapt the UI to the screen. The game's own canvases need none: by default a canvas always fits.

/// Makes the canvas on its object match the screen's width on a screen twice as high as wide, else its height.
class AutoReferenceResolutionMatch : public Component {
public:
    void setMatch();

private:
    void whenCreated() override { setMatch(); }
};

/// Makes the canvas on its object match the screen's height on a screen wider than 5:3, else its width.
class CanvasMatchWidthOrHeight : public Component {
private:
    void whenCreated() override;
};

/// Keeps the widget on its object within the part of the screen that nothing covers. In a window that is all of it.
class SafeAreaApplyer : public Component {
public:
    void describe(Fields& fields) override;
    /// In screen pixels.
    void apply(const Rect& safeArea);

private:
    void eachFrame() override;

    bool m_isWidth = true;
    bool m_isHeight = true;
};
