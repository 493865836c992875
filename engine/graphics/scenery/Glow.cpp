/*
 * Draws a round halo as a fan of vertices whose alpha falls from the centre to the rim. Each draw
 * first drops halos that are out of view or pulsed down to nothing, then builds the vertices
 * afresh in the object's space.
 */
#include "engine/graphics/scenery/Glow.h"

#include "engine/core/Random.h"
#include "engine/graphics/renderers/Shapes.h"

namespace engine {

Glow::Glow() : m_phase(static_cast<float>(Random::cosmetic().unit()))
{
    m_additive = true;
}

void Glow::describe(Fields& fields)
{
    Renderer::describe(fields);
    fields("radius", m_radius);
    fields("falloff", m_falloff);
    fields("pulse", m_pulse);
    fields("pulseSpeed", m_pulseSpeed);
}

void Glow::draw(Painter& painter, const View& view)
{
    if (!object().toWorld().bounds(Rect::around(Vec2(0), Vec2(2 * m_radius))).intersects(view.visible))
        return;
    Paint paint = tintedPaint(view);
    // The sine is mapped to 0 to 1, so an m_pulse of 0.4 swings the alpha between 0.6 and 1 times
    // its base. The random m_phase keeps halos from pulsing in step.
    paint.color.a *= 1 - m_pulse * (0.5f + 0.5f * std::sin(turnsToAngle(time() * m_pulseSpeed + m_phase)));
    if (paint.color.a <= 0)
        return;

    const Affine toScreen = view.toScreen * object().toWorld();
    const bool isLarge = m_radius * scaleOf(toScreen) > 60;
    const int rings = isLarge ? 8 : 4, spokes = isLarge ? 32 : 12;
    std::vector<Vertex> sheet;
    for (int spoke = 0; spoke <= spokes; ++spoke) {
        // The modulo puts the last spoke exactly on the first, which closes the circle without a
        // seam.
        const Vec2 rim = directionOf(360.f * static_cast<float>(spoke % spokes) / spokes) * m_radius;
        for (int ring = 0; ring <= rings; ++ring) {
            const float out = static_cast<float>(ring) / rings;
            sheet.push_back({rim * out, Color::white().withAlpha(std::pow(1 - out, m_falloff))});
        }
    }
    if (isLarge)
        painter.beginPlain();
    painter.drawGrid({}, toScreen, sheet, rings + 1, paint);
}

} // namespace engine
