/*
 * Draws the ground as columns of vertices that hang from a smooth surface line, with a rim stroked
 * along that line. heightAt gives the line in the object's space, and draw samples it at fixed
 * steps across the view, so the drawn outline and the queried height agree.
 */
#include "engine/graphics/scenery/Terrain.h"

#include "engine/graphics/renderers/Shapes.h"

namespace engine {

Terrain::Terrain()
{
    m_lit = m_fog = {1};
}

void Terrain::describe(Fields& fields)
{
    Renderer::describe(fields);
    fields("points", m_points);
    fields("fill", m_fill);
    fields("tintByHeight", m_tintByHeight);
    fields("rimColor", m_rimColor);
    fields("rimWidth", m_rimWidth);
}

float Terrain::heightAt(float x) const
{
    if (m_points.empty())
        return 0;
    // The search needs the points sorted by x. It finds the first point beyond x, so the span used
    // below is above 0.
    const size_t next =
        std::ranges::upper_bound(m_points, x, {}, [](Vec2 point) { return point.x; }) - m_points.begin();
    if (next == 0 || next == m_points.size())
        return next == 0 ? m_points.front().y : m_points.back().y;

    // A cubic that passes each point parallel to the line between its neighbours.
    const auto slopeAt = [this](size_t i) {
        // The end points get a slope of 0, which joins smoothly with the level ground beyond them.
        const Vec2 chord = i == 0 || i + 1 == m_points.size() ? Vec2(0) : m_points[i + 1] - m_points[i - 1];
        return chord.x > 0 ? chord.y / chord.x : 0;
    };
    const Vec2 from = m_points[next - 1], to = m_points[next];
    const float span = to.x - from.x, t = (x - from.x) / span, rest = 1 - t;
    // The first part eases between the two heights, and the second bends the curve to the slopes.
    // From 0 to 2 over a span of 4, with both slopes 0.5, a quarter of the way gives 0.3125 +
    // 0.1875 = 0.5, just as on a straight line.
    return lerpUnclamped(from.y, to.y, t * t * (3 - 2 * t)) +
           span * t * rest * (slopeAt(next - 1) * rest - slopeAt(next) * t);
}

void Terrain::draw(Painter& painter, const View& view)
{
    constexpr int MostSteps = 200;
    const Rect seen = object().toWorld().inverse().bounds(view.visible);
    if (m_points.empty() || seen.width <= 0)
        return;
    const Affine toScreen = view.toScreen * object().toWorld();
    const float pixel = 1 / scaleOf(toScreen);
    // The steps are fixed to the ground, so that its outline does not crawl as the camera moves.
    const float step = std::max(0.4f, seen.width / MostSteps);

    std::vector<Vertex> sheet;
    std::vector<StrokePoint> rim;
    for (float i = std::floor(seen.x / step), last = std::ceil(seen.max().x / step); i <= last; ++i) {
        const float x = i * step, y = heightAt(x);
        const Color tint = m_tintByHeight.evaluate(y), surface = m_fill.evaluate(0) * tint;
        sheet.insert(sheet.end(), {{{x, y + pixel}, surface.withAlpha(0)}, {{x, y}, surface}});
        // The surface vertex already stands for depth 0. Every column gets the same number of
        // vertices, which the grid relies on.
        for (const auto& [depth, color] : m_fill.keys)
            if (depth > 0)
                sheet.push_back({{x, y - depth}, color * tint});
        // The last colour goes on to the bottom of the view. The minimum keeps this vertex from
        // rising above the deepest key.
        sheet.push_back({{x, std::min(seen.y, sheet.back().position.y)}, sheet.back().color});
        rim.push_back({{x, y - m_rimWidth / 4}, m_rimWidth, m_rimColor * tint});
    }
    const Paint paint = tintedPaint(view);
    painter.beginPlain();
    // The rim has one point for each column, so the quotient is the number of vertices in a
    // column.
    painter.drawGrid({}, toScreen, sheet, static_cast<int>(sheet.size() / rim.size()), paint);
    if (m_rimColor.a > 0)
        drawStroke(painter, toScreen, rim, paint);
}

} // namespace engine
