/*
 * Draws a row of soft, slanted shafts of light that shimmer and sway. Every ray has a whole number
 * as its index, and its place, size and pace follow from that index and the seed, so nothing is
 * stored between frames. Each draw works out which indices can reach the view, then sends one
 * small grid for each ray.
 */
#include "engine/graphics/scenery/LightRays.h"

#include "engine/graphics/renderers/Shapes.h"

namespace engine {

namespace {

enum Trait : std::uint32_t { Place, Width, Length, Pace, Phase };

/// A ray's opacity at even steps from its top to its foot.
constexpr float Fading[] = {1, 0.62f, 0.32f, 0.11f, 0};

} // namespace

void LightRays::describe(Fields& fields)
{
    Renderer::describe(fields);
    fields("property", m_property);
    fields("width", m_width);
    fields("spacing", m_spacing);
    fields("rayWidth", m_rayWidth);
    fields("length", m_length);
    fields("spread", m_spread);
    fields("slant", m_slant);
    fields("softness", m_softness);
    fields("shimmer", m_shimmer);
    fields("speed", m_speed);
    fields("seed", m_seed);
}

void LightRays::draw(Painter& painter, const View& view)
{
    Paint paint = basePaint(view);
    if (m_material)
        paint.color = paint.color * m_material->color(m_property);
    const Rect seen = object().toWorld().inverse().bounds(view.visible);
    if (paint.color.a <= 0 || m_spacing <= 0 || seen.y > 0 || seen.max().y < -m_length.max)
        return;

    // A ray that starts outside the view can lean or widen into it. With the default values the
    // search goes 0.3 * 12 + 1.4 * 2 + 3.5 = 9.9 further to each side.
    const float reach = std::abs(m_slant) * m_length.max + m_rayWidth.max * m_spread + m_spacing;
    const float limit = m_width > 0 ? m_width / 2 : std::numeric_limits<float>::max();
    // The index counts spacings from the object's origin, so a ray keeps its traits as the camera
    // moves. A width of 10 with a spacing of 3.5 gives the rays -1, 0 and 1.
    const int first = static_cast<int>(std::ceil(std::max(seen.x - reach, -limit) / m_spacing));
    const int last = static_cast<int>(std::floor(std::min(seen.max().x + reach, limit) / m_spacing));
    const float core = 1 - clamp01(m_softness);
    std::vector<Vertex> sheet;
    painter.beginPlain();
    for (int ray = first; ray <= last; ++ray) {
        // Neighbouring seeds start 7919 indices apart, so their rows do not look like shifted
        // copies of each other.
        const auto pick = [&](Trait trait) { return scatter(static_cast<std::uint32_t>(ray + m_seed * 7919), trait); };
        const double turns = time() * m_speed * (0.6f + 0.8f * pick(Pace)) + pick(Phase);
        const float strength = 1 - m_shimmer * (0.5f + 0.5f * std::sin(turnsToAngle(turns)));
        const float drift = 0.06f * std::sin(turnsToAngle(turns * 0.61));
        // Picks from 0 to 1 move a ray by up to 0.35 spacings, and the drift adds 0.06. That stays
        // within the one spacing that is part of the reach.
        const float x = (static_cast<float>(ray) + (pick(Place) - 0.5f) * 0.7f + drift) * m_spacing;
        const float width = m_rayWidth.at(pick(Width)), length = m_length.at(pick(Length));

        sheet.clear();
        for (size_t row = 0; row < std::size(Fading); ++row) {
            const float along = static_cast<float>(row) / (std::size(Fading) - 1);
            // Each row has four vertices: clear, lit, lit, clear. A softness of 0.5 keeps the
            // inner half fully lit, and 0 gives hard sides.
            const float half = width * lerpUnclamped(1.f, m_spread, along) / 2;
            const Vec2 center(x + m_slant * length * along, -length * along);
            const Color lit = Color::white().withAlpha(strength * Fading[row]), dark = lit.withAlpha(0);
            sheet.insert(sheet.end(), {{center - Vec2(half, 0), dark},
                                       {center - Vec2(half * core, 0), lit},
                                       {center + Vec2(half * core, 0), lit},
                                       {center + Vec2(half, 0), dark}});
        }
        painter.drawGrid({}, view.toScreen * object().toWorld(), sheet, 4, paint);
    }
}

} // namespace engine
