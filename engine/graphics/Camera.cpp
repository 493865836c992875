/*
 * Keeps the enabled cameras in order and maps between world, screen and viewport. whenEnabled()
 * appends and whenDisabled() removes, so main() falls back to the camera enabled before. The
 * conversions all rest on toScreen(), and the viewport ones then scale by the screen size.
 */
#include "engine/graphics/Camera.h"

#include "engine/app/Application.h"
#include "engine/core/PerRun.h"

namespace engine {

namespace {

struct LiveCameras {
    std::vector<Ref<Camera>> inOrderOfEnabling;
};

Vec2 screenSize()
{
    // At least one pixel each way, because aspect() and worldToViewport() divide by it.
    return glm::max(Application::current().screenSize(), Vec2(1));
}

} // namespace

Ref<Camera> Camera::main()
{
    const auto& cameras = perRun<LiveCameras>().inOrderOfEnabling;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::describe(Fields& fields)
{
    fields("size", m_size);
    fields("background", m_background);
}

float Camera::aspect() const
{
    const Vec2 screen = screenSize();
    return screen.x / screen.y;
}

Rect Camera::visibleRect() const
{
    return Rect::around(Vec2(object().position()), {2 * m_size * aspect(), 2 * m_size});
}

Affine Camera::toScreen() const
{
    const Vec2 screen = screenSize();
    // With a size of 5 and a screen 1080 pixels high, a unit is 108 pixels along both axes.
    const float scale = screen.y / (2 * m_size);
    return {{scale, 0}, {0, scale}, screen / 2.f - Vec2(object().position()) * scale};
}

Vec2 Camera::worldToViewport(Vec2 world) const
{
    return worldToScreen(world) / screenSize();
}

Vec2 Camera::viewportToWorld(Vec2 viewport) const
{
    return screenToWorld(viewport * screenSize());
}

void Camera::whenEnabled()
{
    perRun<LiveCameras>().inOrderOfEnabling.emplace_back(this);
}

void Camera::whenDisabled()
{
    std::erase_if(perRun<LiveCameras>().inOrderOfEnabling,
                  [this](const Ref<Camera>& camera) { return !camera || camera.get() == this; });
}

} // namespace engine
