#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/text/Shaper.h"

#include <unordered_map>

namespace engine {

/// White pictures of glyphs and of their outlines at the pixel sizes in use, packed into shared pages. A counter
/// that ticks or a text that fades therefore draws nothing new.
class GlyphCache {
public:
    /// A glyph can stand at this many places within a pixel's width.
    static constexpr int SubPixels = 3;

    struct Entry {
        /// Empty for a space.
        Sprite sprite;
        /// In pixels from the glyph's origin.
        Rect rect;
    };

    static GlyphCache& current();

    /// The glyph itself, or with `outline` above 0 the band of that width around it. Good until the next call.
    const Entry& find(const ShapedText::Glyph& glyph, float pixelsPerUnit, float outline, int subPixel);
    /// How many pictures have been made.
    int rasterised() const { return m_rasterised; }

private:
    struct Key {
        _cairo_font_face* face;
        unsigned index;
        /// In quarters of a pixel.
        int size, outline;
        int subPixel;
        bool operator==(const Key&) const = default;
    };

    struct Hash {
        size_t operator()(const Key& key) const;
    };

    Entry rasterise(const Key& key);
    Sprite store(const Picture& picture);

    std::unordered_map<Key, Entry, Hash> m_entries;
    std::shared_ptr<Texture> m_page;
    int m_pageCount = 0;
    int m_x = 0, m_shelfTop = 0, m_shelfHeight = 0;
    int m_rasterised = 0;
};

} // namespace engine
