#pragma once

#include "engine/core/Fields.h"

namespace engine {

/// Distances from the four sides of a rectangle. As a field: one number, [x, y] or [left, top, right, bottom].
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect inside(const Rect& rect) const
    {
        return Rect::between(rect.min() + Vec2(left, bottom), rect.max() - Vec2(right, top));
    }
};

/// A point of a rectangle as fractions from its lower left corner. As a field: "center", "top", "topLeft" ...
struct Alignment {
    Vec2 point{0.5f};
};

template <>
struct Codec<Edges> {
    static void read(const Reader& in, Edges& edges);
};

template <>
struct Codec<Alignment> {
    static void read(const Reader& in, Alignment& alignment);
};

} // namespace engine
