/*
 * Draws glyphs with Cairo as white pictures whose alpha is the coverage, and packs them in rows on
 * texture pages. A request is rounded to a key; on a miss the glyph is measured, drawn and stored,
 * and the entry is kept under that key. Starting a page beyond the limit drops all the entries, so
 * a reference to one must not be held across calls.
 */
#include "engine/ui/text/GlyphCache.h"

#include "engine/core/PerRun.h"
#include "engine/graphics/Texture.h"

#include <cairo.h>

namespace engine {
namespace {

constexpr int PageSide = 1024;
/// Beyond this many pages the cache starts again: most of what it holds is then of sizes no longer shown.
constexpr int MaxPages = 4;
constexpr float Quarters = 4;

/// An eight-bit coverage picture to draw a glyph on.
class Stencil {
public:
    Stencil(int width, int height, cairo_font_face_t* face, float size)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)), m_cairo(cairo_create(m_surface))
    {
        // Hinting would bend shapes and advances to the pixel grid at each size, and they would no
        // longer match positions scaled from another size.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(m_cairo, options);
        cairo_font_options_destroy(options);
        cairo_set_font_face(m_cairo, face);
        cairo_set_font_size(m_cairo, size);
    }
    Stencil(const Stencil&) = delete;
    ~Stencil()
    {
        cairo_destroy(m_cairo);
        cairo_surface_destroy(m_surface);
    }

    cairo_text_extents_t measure(const cairo_glyph_t& glyph) const
    {
        cairo_text_extents_t extents{};
        cairo_glyph_extents(m_cairo, &glyph, 1, &extents);
        return extents;
    }

    /// Adds the glyph, grown by `outline`, and gives all that has been drawn in white.
    Picture draw(const cairo_glyph_t& glyph, float outline)
    {
        cairo_glyph_path(m_cairo, &glyph, 1);
        // A stroke is centred on its path, so only half of its width lies outside the glyph: hence
        // twice the outline. The path is preserved for the fill, which then clears it.
        if (outline > 0) {
            cairo_set_line_width(m_cairo, 2 * outline);
            cairo_set_line_join(m_cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(m_cairo);
        }
        cairo_fill(m_cairo);
        cairo_surface_flush(m_surface);

        Picture picture{cairo_image_surface_get_width(m_surface), cairo_image_surface_get_height(m_surface)};
        picture.pixels.assign(size_t(4) * picture.width * picture.height, 255);
        // Rows lie a stride apart, which can be more than the width because Cairo pads them.
        const unsigned char* row = cairo_image_surface_get_data(m_surface);
        for (int y = 0; y < picture.height; ++y, row += cairo_image_surface_get_stride(m_surface))
            for (int x = 0; x < picture.width; ++x)
                picture.pixels[4 * (y * picture.width + x) + 3] = row[x];
        return picture;
    }

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cairo;
};

} // namespace

GlyphCache& GlyphCache::current()
{
    return perRun<GlyphCache>();
}

size_t GlyphCache::Hash::operator()(const Key& key) const
{
    size_t hash = std::hash<void*>()(key.face);
    for (const size_t part : {size_t(key.index), size_t(key.size), size_t(key.outline), size_t(key.subPixel)})
        hash = hash * 1000003 + part;
    return hash;
}

const GlyphCache::Entry& GlyphCache::find(const ShapedText::Glyph& glyph, float pixelsPerUnit, float outline,
                                          int subPixel)
{
    // The size rounds to the nearest step but not to 0; the outline rounds up so that a thin one
    // does not vanish. So 20.1 pixels becomes 80, drawn at 20, and an outline of 0.1 becomes 1,
    // drawn at 0.25.
    const Key key{glyph.face, glyph.index, std::max(1, int(std::lround(glyph.size * pixelsPerUnit * Quarters))),
                  int(std::ceil(outline * pixelsPerUnit * Quarters)), subPixel};
    if (const auto found = m_entries.find(key); found != m_entries.end())
        return found->second;
    // Made before the map is touched, since storing a picture may clear the map.
    Entry entry = rasterise(key);
    return m_entries[key] = std::move(entry);
}

GlyphCache::Entry GlyphCache::rasterise(const Key& key)
{
    const float size = key.size / Quarters, outline = key.outline / Quarters;
    const cairo_text_extents_t ink = Stencil(1, 1, key.face, size).measure({key.index, 0, 0});
    // A clear rim keeps the neighbours on the page from bleeding in when the glyph is scaled.
    const int margin = int(std::ceil(outline)) + 1;
    const int left = int(std::floor(ink.x_bearing)) - margin, top = int(std::floor(ink.y_bearing)) - margin;
    // The extra column leaves room for the shift within a pixel. With a bearing of 1.2, a width of
    // 8.5 and no outline, left is 0 and the width is 10 + 1 + 1 = 12.
    const int width = int(std::ceil(ink.x_bearing + ink.width)) + margin + 1 - left;
    const int height = int(std::ceil(ink.y_bearing + ink.height)) + margin - top;
    // A glyph without ink, or too large for a page, gets an empty entry, which is remembered too.
    if (ink.width <= 0 || std::max(width, height) > PageSide)
        return {};

    ++m_rasterised;
    const cairo_glyph_t glyph{key.index, double(key.subPixel) / SubPixels - left, double(-top)};
    Stencil stencil(width, height, key.face, size);
    Picture picture = stencil.draw(glyph, 0);
    if (outline > 0) {
        // Left hollow, or it would darken the letter while the text fades.
        Picture band = stencil.draw(glyph, outline);
        // Only pixels that the letter covers fully are cleared. Under its soft edge the band
        // remains, so no gap shows between them.
        for (size_t alpha = 3; alpha < band.pixels.size(); alpha += 4)
            if (picture.pixels[alpha] == 255)
                band.pixels[alpha] = 0;
        picture = std::move(band);
    }
    // Cairo's y points down and the rectangle's up: a top of -15 with a height of 20 puts the
    // lower edge at -5.
    return {store(picture), {float(left), float(-top - height), float(width), float(height)}};
}

Sprite GlyphCache::store(const Picture& picture)
{
    // A row is as tall as its tallest picture, and the next one starts right below it.
    if (m_x + picture.width > PageSide) {
        m_shelfTop += std::exchange(m_shelfHeight, 0);
        m_x = 0;
    }
    if (!m_page || m_shelfTop + picture.height > PageSide) {
        if (++m_pageCount > MaxPages) {
            m_entries.clear();
            m_pageCount = 1;
        }
        m_page = std::make_shared<Texture>(PageSide, PageSide);
        m_x = m_shelfTop = m_shelfHeight = 0;
    }
    const PixelRect region{m_x, m_shelfTop, picture.width, picture.height};
    m_page->update(region.x, region.y, picture);
    m_x += picture.width;
    m_shelfHeight = std::max(m_shelfHeight, picture.height);
    return cutSprite(m_page, region);
}

} // namespace engine
