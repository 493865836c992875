#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/renderers/Range.h"

namespace engine {

/// Slanted shafts of light that hang from the object's x axis, shimmer, and fade with depth.
class LightRays : public Renderer {
public:
    void describe(Fields& fields) override;
    void draw(Painter& painter, const View& view) override;

private:
    std::string m_property = "_Color1";
    float m_width = 0;
    float m_spacing = 3.5f;
    Range<float> m_rayWidth{0.5f, 1.4f}, m_length{7, 12};
    float m_spread = 2, m_slant = -0.3f, m_softness = 0.5f;
    float m_shimmer = 0.6f, m_speed = 0.12f;
    int m_seed = 0;
};

} // namespace engine
