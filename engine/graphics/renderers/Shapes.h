#pragma once

#include "engine/graphics/Painter.h"

// What several renderers need for building their meshes.
namespace engine {

/// The angle, in radians, after so many turns. It stays precise however long the game has run.
inline float turnsToAngle(double turns)
{
    return static_cast<float>(turns - std::floor(turns)) * 2 * Pi;
}

/// How many times longer the map makes lengths, on average.
inline float scaleOf(const Affine& map)
{
    return std::sqrt(std::abs(map.determinant()));
}

struct StrokePoint {
    Vec2 position;
    float width;
    Color color;
};

/// A band through the points whose edges fade over one pixel.
void drawStroke(Painter& painter, const Affine& toScreen, std::span<const StrokePoint> points, const Paint& paint);

} // namespace engine
