#include "engine/ui/text/TextBlock.h"

#include "engine/graphics/Painter.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/layout/Edges.h"
#include "engine/ui/text/GlyphCache.h"
#include "engine/ui/text/RichText.h"

namespace engine {
namespace {

/// A scale that has held for this many drawn frames gets glyphs of its own.
constexpr int SteadyDraws = 8;
/// Larger letters are enlarged from this many pixels.
constexpr float LargestRaster = 320;
/// The caption of a control that is switched off loses its contrast as well as its colour.
constexpr float DarkestGrey = 0.4f;

bool isNear(float a, float b)
{
    return std::abs(a - b) <= b * 0.001f;
}

} // namespace

void TextBlock::describe(Fields& fields)
{
    fields("text", m_text);
    fields.row("textId", m_textId, "String");
    fields("font", style.font);
    fields("size", style.size);
    fields("shrink", style.shrink);
    fields("minSize", style.minSize);
    fields("wrap", style.wrap);
    fields("rich", style.rich);
    fields("lineSpacing", style.lineSpacing);
    fields("outline", outline);
    fields("outlineColor", outlineColor);

    Alignment align{style.align};
    fields("align", align);
    style.align = align.point;
}

const std::string& TextBlock::text() const
{
    // Looked up on first use: a label can be made before the string table is loaded.
    if (m_textId != 0 && m_textId != m_lookedUpId) {
        m_text = "#" + std::to_string(m_textId);
        if (const auto& lookUp = TextSettings::current().lookUp) {
            m_lookedUpId = m_textId;
            log::guarded([&] { m_text = lookUp(m_textId); });
        }
    }
    return m_text;
}

void TextBlock::setText(std::string text)
{
    m_text = std::move(text);
    m_textId = m_lookedUpId = 0;
}

void TextBlock::setTextId(int id)
{
    setText({});
    m_textId = id;
}

std::string TextBlock::plainText() const
{
    return style.rich ? RichText::parse(text()).plain : text();
}

const ShapedText& TextBlock::shaped(Vec2 box) const
{
    if (!m_shaped || text() != m_shapedText || style != m_shapedStyle || box != m_shapedBox) {
        m_shaped = shapeText(text(), style, box);
        m_shapedText = text();
        m_shapedStyle = style;
        m_shapedBox = box;
    }
    return *m_shaped;
}

Rect TextBlock::linesIn(const Rect& box) const
{
    const Vec2 size = shaped(box.size()).size;
    const Vec2 corner = box.min() + (box.size() - size) * style.align;
    return Rect::between(corner, corner + size);
}

float TextBlock::rasterScale(float scale, float restingScale)
{
    m_steadyDraws = std::exchange(m_lastScale, scale) == scale ? std::min(m_steadyDraws + 1, SteadyDraws) : 0;
    if (restingScale > 0 && (m_steadyDraws < SteadyDraws || isNear(scale, restingScale)))
        return restingScale;
    // While a scale is changing, steps of half an octave keep the number of sizes small.
    return m_steadyDraws == SteadyDraws ? scale : std::exp2(std::ceil(std::log2(scale) * 2) / 2);
}

void TextBlock::draw(Painter& painter, const Rect& box, const Affine& toScreen, float restingScale, const Paint& paint)
{
    const ShapedText& lines = shaped(box.size());
    const float scale = std::max(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis));
    if (lines.glyphs.empty() || !(scale * lines.fontSize >= 1))
        return;

    const float raster = std::min(rasterScale(scale, restingScale), LargestRaster / lines.fontSize);
    const bool onPixels =
        isNear(toScreen.xAxis.x, raster) && isNear(toScreen.yAxis.y, raster) && std::abs(toScreen.xAxis.y) < 1e-4f;
    const Rect place = linesIn(box);
    const Vec2 topLeft(place.x, place.max().y);
    GlyphCache& cache = GlyphCache::current();

    // All glyphs are looked up before any is drawn, so that new ones reach the device together.
    std::vector<std::tuple<GlyphCache::Entry, Affine, Color>> quads;
    const auto addGlyph = [&](const ShapedText::Glyph& glyph, float band, Color color) {
        Affine glyphToScreen{toScreen.xAxis / raster, toScreen.yAxis / raster,
                             toScreen.point(topLeft + glyph.position)};
        int subPixel = 0;
        if (onPixels) {
            const float steps = std::round(glyphToScreen.origin.x * GlyphCache::SubPixels);
            glyphToScreen = {.origin = {std::floor(steps / GlyphCache::SubPixels), std::round(glyphToScreen.origin.y)}};
            subPixel = int(steps - glyphToScreen.origin.x * GlyphCache::SubPixels);
        }
        if (const GlyphCache::Entry& entry = cache.find(glyph, raster, band, subPixel); entry.sprite)
            quads.emplace_back(entry, glyphToScreen, greyed(color, paint.grey, DarkestGrey));
    };

    const Color fade = Color::white().withAlpha(paint.color.a);
    if (outline > 0) {
        // Thinner with a shrunken text, or it would clog the letters.
        const float band = outline * std::sqrt(lines.fontSize / style.size);
        for (const ShapedText::Glyph& glyph : lines.glyphs)
            addGlyph(glyph, band, outlineColor * fade);
    }
    for (const ShapedText::Glyph& glyph : lines.glyphs)
        addGlyph(glyph, 0, glyph.color ? *glyph.color * fade : paint.color);
    for (const auto& [entry, glyphToScreen, color] : quads)
        painter.drawSprite(entry.sprite, glyphToScreen, entry.rect, {color, paint.blend});
}

} // namespace engine
