#pragma once

#include "engine/ui/text/TextBlock.h"

struct _cairo_font_face;

namespace engine {

/// A text broken into lines of placed glyphs. It does not depend on the screen's resolution.
struct ShapedText {
    struct Glyph {
        /// Good for the whole run.
        _cairo_font_face* face;
        unsigned index;
        /// On the baseline, from the top left corner of the lines; y is up.
        Vec2 position;
        float size;
        /// From a <color> tag.
        std::optional<Color> color;
    };

    std::vector<Glyph> glyphs;
    Vec2 size{0};
    float fontSize = 0;
    bool overflows = false;
    bool lacksGlyphs = false;
};

/// Sets a text in a box, of which a side of 0 sets no limit. Recent results are remembered.
std::shared_ptr<const ShapedText> shapeText(const std::string& text, const TextStyle& style, Vec2 box);

} // namespace engine
