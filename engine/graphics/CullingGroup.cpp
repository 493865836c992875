/*
 * Tests the spheres against the camera's view at each Layout signal and emits stateChanged where
 * the answer differs from the one in m_visible.
 */
#include "engine/graphics/CullingGroup.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Stage.h"

namespace engine {

CullingGroup::CullingGroup(Ref<Camera> camera, std::vector<BoundingSphere> spheres)
    : m_camera(std::move(camera)), m_spheres(std::move(spheres)), m_visible(m_spheres.size(), false)
{
    Stage::current().on(Phase::Layout).connect(this, [this] { report(); });
}

void CullingGroup::report()
{
    if (!m_camera)
        return;
    const Rect view = m_camera->visibleRect();
    const float right = view.x + view.width, top = view.y + view.height;
    // A listener may destroy this group; the handle then reads as null, and the loop ends before
    // touching a member.
    const Ref<CullingGroup> self = this;
    for (size_t i = 0, count = m_spheres.size(); i < count; ++i) {
        const auto& [at, radius] = m_spheres[i];
        const bool visible =
            at.x + radius >= view.x && at.x - radius <= right && at.y + radius >= view.y && at.y - radius <= top;
        if (visible == static_cast<bool>(m_visible[i]))
            continue;
        // Stored before emitting, so that isVisible() agrees with what the listener hears.
        m_visible[i] = visible;
        stateChanged.emit(static_cast<int>(i), visible);
        if (!self)
            return;
    }
}

} // namespace engine
