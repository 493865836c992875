/*
 * Writes debug text over the scene, asks for a frame rate and tints a view. In each late frame
 * BaseDisplay sets its line count to zero and lets the subclass's draw() call drawLabel once per
 * line. It then hides the labels that were not used. FPSDisplay supplies a frame time that it
 * smooths in eachFrame.
 */
#include "game/shell/display/Diagnostics.h"

#include "engine/app/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace {

constexpr int OverEverything = 2000;
constexpr float LineStep = 15;

float lineHeight()
{
    // Two percent of the screen's height, rounded down: 1080 pixels give 21.
    return std::floor(Application::current().screenSize().y * 2 / 100);
}

} // namespace

void FrameRate::whenStarted()
{
    Application::current().setTargetFrameRate(60);
}

void BaseDisplay::describe(Fields& fields)
{
    fields("position", m_position);
    fields("color", m_color);
}

Rect BaseDisplay::getRect() const
{
    return {m_position.x, m_position.y, Application::current().screenSize().x, lineHeight()};
}

BaseDisplay::Style BaseDisplay::getStyle() const
{
    return {lineHeight(), m_color};
}

void BaseDisplay::eachLateFrame()
{
    if (!m_canvas) {
        m_canvas = Object::create("Readout", object());
        m_canvas->add<Canvas>().setOrder(OverEverything);
    }
    // Must come before draw(), as the count is both the index of the next label and the limit for
    // the loop below.
    m_linesDrawn = 0;
    draw();
    for (int i = 0; i < m_canvas->childCount(); ++i)
        m_canvas->child(i).setActive(i < m_linesDrawn);
}

void BaseDisplay::drawLabel(Rect& rect, std::string text, const Style& style)
{
    // Labels are reused from frame to frame, and a new one is made only when all existing ones are
    // taken.
    if (m_linesDrawn == m_canvas->childCount())
        Object::create("Line", m_canvas);
    Label& label = m_canvas->child(m_linesDrawn++).getOrAdd<Label>();
    const float pixelScale = Canvas::rootOf(*m_canvas)->pixelScale();
    const Vec2 topLeft{0, 1};
    label.setText(std::move(text));
    // Sizes come in screen pixels and the canvas has its own units: 21 pixels at a scale of 2
    // become 10.5.
    label.setFontSize(style.fontSize / pixelScale);
    label.setColor(style.color);
    label.setAlignment(topLeft);

    Widget& box = label.widget();
    box.setAnchors(topLeft, topLeft);
    box.setPivot(topLeft);
    // The rect counts downwards from the top, the anchored position upwards, hence the minus.
    box.setAnchoredPosition(Vec2(rect.x, -rect.y) / pixelScale);
    // A line needs more height than its font's size, or the label would shrink it.
    box.setSize(rect.size() * Vec2(1, 2) / pixelScale);
    rect.y += LineStep;
}

void FPSDisplay::eachFrame()
{
    constexpr float Smoothing = 0.1f;
    // Moves a tenth of the way to the newest frame time. From 0, frames of 0.02 s give 0.002, then
    // 0.0038.
    m_deltaTime += (Time::unscaledDelta() - m_deltaTime) * Smoothing;
}

void FPSDisplay::draw()
{
    Rect rect = getRect();
    // The check avoids dividing by zero before a frame has been measured.
    if (m_deltaTime > 0)
        drawLabel(rect, format("{0:0.0} ms ({1:0.} fps)", m_deltaTime * 1000, 1 / m_deltaTime), getStyle());
}

void CustomImageEffect::draw(Painter& painter, const View& view)
{
    if (m_material)
        painter.drawSprite({}, view.toScreen, view.visible, {m_material->tint()});
}
