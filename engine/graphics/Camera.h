#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// An orthographic view of the plane, centred on its object. Screen positions are pixels from the lower left corner;
/// viewport positions run from 0 to 1 across the screen.
class Camera : public Component {
public:
    /// The camera that the screen shows: the one enabled last.
    static Ref<Camera> main();

    void describe(Fields& fields) override;

    /// Half the height of the view, in world units.
    float size() const { return m_size; }
    void setSize(float size) { m_size = size; }
    Color background() const { return m_background; }
    void setBackground(Color color) { m_background = color; }
    /// Width over height.
    float aspect() const;
    Rect visibleRect() const;

    /// From the world to the screen.
    Affine toScreen() const;
    Vec2 worldToScreen(Vec2 world) const { return toScreen().point(world); }
    Vec2 screenToWorld(Vec2 screen) const { return toScreen().inverse().point(screen); }
    Vec2 worldToViewport(Vec2 world) const;
    Vec2 viewportToWorld(Vec2 viewport) const;

private:
    void whenEnabled() override;
    void whenDisabled() override;

    float m_size = 5;
    Color m_background = Color::black();
};

/// While it is enabled, the world that the camera on its object shows is blurred. Canvases stay sharp.
class CameraBlur : public Component {};

} // namespace engine
