#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// A round halo that fades to nothing at its radius.
class Glow : public Renderer {
public:
    Glow();

    void describe(Fields& fields) override;
    void draw(Painter& painter, const View& view) override;

private:
    float m_radius = 1, m_falloff = 2;
    float m_pulse = 0, m_pulseSpeed = 0.5f;
    float m_phase = 0;
};

} // namespace engine
