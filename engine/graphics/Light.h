#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The scene's sun or moon: its colour is added to the ambient light.
class Light : public Component {
public:
    void describe(Fields& fields) override;

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    float intensity() const { return m_intensity; }

private:
    void whenEnabled() override;

    Color m_color;
    float m_intensity = 1;
};

/// The scene's ambient light and fog, both of them tints. A new scene starts from the defaults, which change nothing.
struct Lighting {
    static Lighting& current();

    Color ambient;
    Color fogColor;
    /// Fog grows from nothing at the depth (z) `fogStart` to the whole of its colour at `fogEnd`.
    float fogStart = 0;
    float fogEnd = 100;
    /// The light that was enabled last.
    Ref<Light> light;

    /// The ambient light plus the light's, up to white.
    Color lightTint() const;
    Color fogTint(float z) const;
};

} // namespace engine
