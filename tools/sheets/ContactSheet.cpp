/*
 * Lays captioned pictures out in a grid on a cairo surface and writes each grid as a numbered PNG.
 * The first add after a finished page begins a new one, and the add that fills the last cell
 * finishes it. A page that is only partly filled is written when the caller calls finishPage, not
 * on destruction.
 */
#include "tools/sheets/ContactSheet.h"

#include "engine/system/Format.h"

#include <cairo.h>

#include <iostream>

namespace {

constexpr int Gap = 6, CaptionHeight = 22;

using Surface = std::shared_ptr<cairo_surface_t>;

Surface makeSurface(int width, int height)
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Surface surfaceOf(const engine::Picture& picture)
{
    const Surface surface = makeSurface(picture.width, picture.height);
    auto* out = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    const std::uint8_t* in = picture.pixels.data();
    // Cairo's ARGB32 wants colours multiplied by their alpha, in whole 32-bit words: a red of 200
    // at alpha 128 is stored as 100. The output runs on without a stride because rows of four-byte
    // pixels need no padding.
    for (const std::uint8_t* end = in + picture.pixels.size(); in != end; in += 4) {
        const std::uint32_t alpha = in[3];
        *out++ = alpha << 24 | in[0] * alpha / 255 << 16 | in[1] * alpha / 255 << 8 | in[2] * alpha / 255;
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

} // namespace

ContactSheet::ContactSheet(std::filesystem::path stem, Layout layout) : m_stem(std::move(stem)), m_layout(layout) {}

void ContactSheet::add(const engine::Picture& picture, const std::string& caption)
{
    const auto [width, height, columns, rows] = m_layout;
    const int stepX = width + Gap, stepY = height + CaptionHeight;
    if (!m_page) {
        // The context holds its own reference to the surface, which outlives the temporary here.
        // The extra Gap leaves a margin at the right and bottom like the one at the left and top.
        m_page.reset(cairo_create(makeSurface(columns * stepX + Gap, rows * stepY + Gap).get()), cairo_destroy);
        cairo_set_source_rgb(m_page.get(), 0.16, 0.38, 0.55);
        cairo_paint(m_page.get());
    }

    cairo_t* pen = m_page.get();
    // The context still has the scale and offset of the tile before, so they are cleared first.
    // With 11 columns, m_tiles 13 then lands in column 2 of row 1, both counted from 0.
    cairo_identity_matrix(pen);
    cairo_translate(pen, Gap + m_tiles % columns * stepX, Gap + m_tiles / columns * stepY);
    cairo_select_font_face(pen, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen, 14);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_move_to(pen, 2, height + 15);
    cairo_show_text(pen, caption.c_str());

    // The 1 keeps small pictures at their own size; 1280x720 in a tile of 512x288 is scaled by
    // 0.4.
    const double scale = std::min({1., double(width) / picture.width, double(height) / picture.height});
    // The origin moves to the tile's centre before scaling, so half the picture's unscaled size,
    // taken off below, centres it at any scale.
    cairo_translate(pen, width / 2, height / 2);
    cairo_scale(pen, scale, scale);
    cairo_set_source_surface(pen, surfaceOf(picture).get(), -picture.width / 2, -picture.height / 2);
    cairo_paint(pen);

    if (++m_tiles == columns * rows)
        finishPage();
}

void ContactSheet::finishPage()
{
    // Lets a caller finish after the last tile has just filled a page, without writing an empty
    // one.
    if (!m_page)
        return;
    const std::string file = engine::format("{0}-{1}.png", m_stem.string(), ++m_pages);
    if (cairo_surface_write_to_png(cairo_get_target(m_page.get()), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
    std::cout << file << std::endl;
    m_page.reset();
    m_tiles = 0;
}
