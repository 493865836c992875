#include "engine/ui/Label.h"

#include "engine/graphics/Painter.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/text/Shaper.h"

namespace engine {

template <>
struct Codec<Label::Fit> {
    static void read(const Reader& in, Label::Fit& fit)
    {
        fit = Label::Fit(in.choice({"none", "width", "height", "both"}));
    }
};

void Label::describe(Fields& fields)
{
    Graphic::describe(fields);
    m_block.describe(fields);
    fields("backing", m_backing);
    fields("fit", m_fit);
    fields("maxWidth", m_maxWidth);
}

void Label::setText(std::string text)
{
    const bool changes = layoutChanged.hasListeners() && text != this->text();
    m_block.setText(std::move(text));
    if (changes)
        layoutChanged.emit();
}

void Label::setTextId(int id)
{
    m_block.setTextId(id);
    layoutChanged.emit();
}

void Label::setFont(Font font)
{
    if (std::exchange(m_block.style.font, font) != font)
        layoutChanged.emit();
}

void Label::setFontSize(float size)
{
    if (std::exchange(m_block.style.size, size) != size)
        layoutChanged.emit();
}

void Label::setOutline(float width, Color color)
{
    m_block.outline = width;
    m_block.outlineColor = color;
    m_fittedText.reset();
}

Rect Label::box() const
{
    const Rect rect = widget().rect();
    const Vec2 inset(std::min(m_block.outline, rect.width / 4), 0);
    return Rect::between(rect.min() + inset, rect.max() - inset);
}

Vec2 Label::measure(const std::string& text, float width) const
{
    TextStyle style = m_block.style;
    style.shrink = false;
    return shapeText(text, style, {width, 0})->size;
}

float Label::preferredWidth(const std::string& text) const
{
    return text.empty() ? 0 : std::ceil(measure(text, 0).x + 2 * m_block.outline);
}

float Label::preferredHeight(const std::string& text) const
{
    return std::ceil(measure(text, box().width).y);
}

float Label::preferredHeightAt(float width) const
{
    return std::ceil(measure(text(), width - 2 * std::min(m_block.outline, width / 4)).y);
}

float Label::shownFontSize() const
{
    return m_block.shaped(box().size()).fontSize;
}

bool Label::isCutOff() const
{
    return m_block.shaped(box().size()).overflows;
}

bool Label::hasMissingGlyphs() const
{
    return m_block.shaped(box().size()).lacksGlyphs;
}

void Label::setRoom(float width)
{
    if (std::exchange(m_room, width) != width)
        m_fittedText.reset();
    layOut();
}

bool Label::layOut()
{
    if (m_fit == Fit::None)
        return Graphic::layOut();
    Widget& own = widget();
    if (m_fittedText == text() && m_fittedStyle == m_block.style &&
        (m_fit != Fit::Height || m_fittedWidth == own.size().x))
        return false;

    m_fittedText = text();
    m_fittedStyle = m_block.style;
    if (fitsWidth()) {
        const float width = preferredWidth();
        own.setSize({std::min({width, m_maxWidth > 0 ? m_maxWidth : width, m_room.value_or(width)}), own.size().y});
    }
    if (m_fit != Fit::Width)
        own.setSize({own.size().x, preferredHeight()});
    m_fittedWidth = own.size().x;
    return true;
}

Rect Label::drawnRect() const
{
    const Rect lines = m_block.linesIn(box());
    return Rect::around(lines.center(), lines.size() + 2 * m_block.outline);
}

void Label::draw(Painter& painter, const UiState& state)
{
    const Color color = m_backing ? lerpClamped(*m_backing, m_color.withAlpha(1), m_color.a) : m_color;
    const Paint paint{.color = color.withAlpha(color.a * state.alpha), .grey = state.grey};
    m_block.draw(painter, box(), state.toScreen, state.pixelScale, paint);
}

} // namespace engine
