/*
 * Builds the band as a mesh of four vertices for each point, placed in screen space so that its
 * soft edges keep their width at any zoom. The outer two are transparent and the inner two
 * coloured, and blending between them makes the fade.
 */
#include "engine/graphics/renderers/Shapes.h"

namespace engine {

void drawStroke(Painter& painter, const Affine& toScreen, std::span<const StrokePoint> points, const Paint& paint)
{
    const float scale = scaleOf(toScreen);
    std::vector<Vertex> sheet;
    sheet.reserve(points.size() * 4);
    Vec2 across(0, 1);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 chord = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // Where the neighbouring points coincide there is no direction, so the one before is kept.
        if (const Vec2 along = normalized(toScreen.vector(chord)); along != Vec2(0))
            across = {-along.y, along.x};

        // A line thinner than a pixel gets fainter instead.
        const float width = points[i].width * scale;
        const Color color = points[i].color.withAlpha(points[i].color.a * clamp01(width));
        // Width 3 gives 1 here: two solid pixels with a fading one on each side.
        const float solid = std::max(width - 1, 0.f) / 2;
        const Vec2 center = toScreen.point(points[i].position);
        sheet.push_back({center - across * (solid + 1), color.withAlpha(0)});
        sheet.push_back({center - across * solid, color});
        sheet.push_back({center + across * solid, color});
        sheet.push_back({center + across * (solid + 1), color.withAlpha(0)});
    }
    painter.drawGrid({}, {}, sheet, 4, paint);
}

} // namespace engine
