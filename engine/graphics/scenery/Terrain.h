#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// The ground below a smooth line through some points, with a lit rim.
class Terrain : public Renderer {
public:
    Terrain();

    void describe(Fields& fields) override;
    void draw(Painter& painter, const View& view) override;

    /// The height of the surface, in the object's space; level beyond the first and the last point.
    float heightAt(float x) const;

private:
    std::vector<Vec2> m_points;
    Gradient m_fill;
    Gradient m_tintByHeight;
    Color m_rimColor = Color::clear();
    float m_rimWidth = 0.12f;
};

} // namespace engine
