/*
 * Turns a list of points into a band for drawStroke, with width and colour changing along it. A
 * line spreads the change evenly by point index, not by distance, while a trail goes by each
 * mark's age as a share of the lifetime. The trail's marks are added and dropped in eachLateFrame,
 * and draw only reads them.
 */
#include "engine/graphics/renderers/LineRenderer.h"

#include "engine/graphics/renderers/Shapes.h"

namespace engine {

void StrokeRenderer::describe(Fields& fields)
{
    Renderer::describe(fields);
    fields("startWidth", m_startWidth);
    fields("endWidth", m_endWidth);
    fields("startColor", m_startColor);
    fields("endColor", m_endColor);
}

void StrokeRenderer::setWidths(float start, float end)
{
    m_startWidth = start;
    m_endWidth = end;
}

void StrokeRenderer::setColors(Color start, Color end)
{
    m_startColor = start;
    m_endColor = end;
}

void LineRenderer::describe(Fields& fields)
{
    StrokeRenderer::describe(fields);
    fields("points", m_points);
    fields("worldSpace", m_worldSpace);
    fields("outline", m_outline);
    fields("outlineColor", m_outlineColor);
}

void LineRenderer::draw(Painter& painter, const View& view)
{
    if (m_points.size() < 2)
        return;
    const Affine toWorld = m_worldSpace ? Affine() : object().toWorld();
    std::vector<StrokePoint> stroke;
    for (const Vec3& point : m_points) {
        // The stroke's size so far is this point's index: the third of 5 points gets 2 / 4 = 0.5.
        const float along = static_cast<float>(stroke.size()) / static_cast<float>(m_points.size() - 1);
        stroke.push_back({toWorld.point(Vec2(point)), widthAt(along), colorAt(along)});
    }
    // The outline goes first so that the line covers its middle.
    if (m_outline > 0) {
        std::vector<StrokePoint> edge = stroke;
        for (StrokePoint& point : edge) {
            point.width += 2 * m_outline;
            point.color = m_outlineColor;
        }
        drawStroke(painter, view.toScreen, edge, tintedPaint(view));
    }
    drawStroke(painter, view.toScreen, stroke, tintedPaint(view));
}

void TrailRenderer::describe(Fields& fields)
{
    StrokeRenderer::describe(fields);
    fields("lifetime", m_lifetime);
    fields("minDistance", m_minDistance);
}

void TrailRenderer::eachLateFrame()
{
    const Vec2 position(object().position());
    const double now = time();
    // An object at rest adds no marks, so its trail ages away until one mark is left, which draws
    // nothing.
    if (m_marks.empty() || glm::distance(position, m_marks.front().position) >= m_minDistance)
        m_marks.push_front({position, now});
    // One mark that is too old stays, for the tail to shrink toward.
    while (m_marks.size() > 1 && now - m_marks[m_marks.size() - 2].time >= m_lifetime)
        m_marks.pop_back();
}

void TrailRenderer::draw(Painter& painter, const View& view)
{
    if (m_marks.size() < 2 || m_lifetime <= 0)
        return;
    std::vector<StrokePoint> stroke{{Vec2(object().position()), widthAt(0), colorAt(0)}};
    float lastAge = 0;
    for (const Mark& mark : m_marks) {
        const float age = static_cast<float>(time() - mark.time) / m_lifetime;
        // Cuts the last piece where the lifetime ends: between ages 0.8 and 1.3 it reaches (1 -
        // 0.8) / 0.5 = 0.4 of the way. The loop goes on only while lastAge is below 1, so the
        // divisor is above 0.
        const float reach = age > 1 ? (1 - lastAge) / (age - lastAge) : 1;
        stroke.push_back({lerpUnclamped(stroke.back().position, mark.position, reach), widthAt(age), colorAt(age)});
        if (age >= 1)
            break;
        lastAge = age;
    }
    drawStroke(painter, view.toScreen, stroke, tintedPaint(view));
}

} // namespace engine
