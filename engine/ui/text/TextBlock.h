#pragma once

#include "engine/ui/text/Font.h"

namespace engine {

class Painter;
struct Paint;
struct ShapedText;

/// What decides where the glyphs of a text go. Lengths are in the units of the box that it is set in.
struct TextStyle {
    Font font;
    float size = 24;
    /// A text that does not fit is set smaller, down to `minSize` (0: 55% of `size`).
    bool shrink = true;
    float minSize = 0;
    bool wrap = true;
    /// Obey <color=#rrggbb>, <b> and <size=30>.
    bool rich = true;
    /// From baseline to baseline, as a multiple of the size.
    float lineSpacing = 1.25f;
    /// Where the lines stand in the box: (0, 0) is bottom left.
    Vec2 align{0.5f};

    bool operator==(const TextStyle&) const = default;
};

/// A text with its looks, shared by Label and WorldText. It is shaped only when it is measured or drawn, and again
/// only when the text, the style or the box has changed.
class TextBlock {
public:
    void describe(Fields& fields);

    const std::string& text() const;
    void setText(std::string text);
    void setTextId(int id);
    /// Without the tags of rich text.
    std::string plainText() const;

    /// The text as it is set in a box. A side of 0 sets no limit.
    const ShapedText& shaped(Vec2 box) const;
    /// Where its lines stand in a box.
    Rect linesIn(const Rect& box) const;
    /// `restingScale` is the scale of `toScreen` when nothing animates it, or 0 when there is no such thing.
    void draw(Painter& painter, const Rect& box, const Affine& toScreen, float restingScale, const Paint& paint);

    TextStyle style;
    /// The outline's width outside the letters.
    float outline = 0;
    Color outlineColor{0x16 / 255.f, 0x32 / 255.f, 0x4f / 255.f, 1};

private:
    float rasterScale(float scale, float restingScale);

    mutable std::string m_text;
    int m_textId = 0;
    mutable int m_lookedUpId = 0;

    mutable std::shared_ptr<const ShapedText> m_shaped;
    mutable std::string m_shapedText;
    mutable TextStyle m_shapedStyle;
    mutable Vec2 m_shapedBox{0};

    float m_lastScale = 0;
    int m_steadyDraws = 0;
};

} // namespace engine
