/*
 * Pans a camera towards a target by a share of the distance by which it has left the middle zone,
 * one step per update.
 */
#include "klib/core/camera/PutInOnCamera.h"

#include "engine/graphics/Camera.h"
#include "klib/core/Console.h"

namespace KLib {

void PutInOnCamera::initialize(Ref<Camera> camera, Ref<Object> target, eType type, float horizontalFovBound,
                               float moveAccel)
{
    Console::assertThat(camera, "camera is null");
    Console::assertThat(target, "target is null");
    m_camera = std::move(camera);
    m_target = std::move(target);
    m_type = type;
    m_bound = horizontalFovBound;
    m_moveAccel = moveAccel;
}

void PutInOnCamera::update()
{
    if (!m_camera || !m_target)
        return;
    const Vec2 center = m_camera->object().position();
    const Vec2 reach = Vec2(m_camera->aspect(), 1) * m_camera->size() * m_bound;
    const Vec2 offset = Vec2(m_target->position()) - center;
    // Zero on an axis while the target is within reach; with a reach of 3, an offset of 5 leaves 2
    // and -5 leaves -2.
    const Vec2 excess = offset - glm::clamp(offset, -reach, reach);
    // The comparisons turn into 0 or 1: Width gives (1, 0), Height (0, 1) and All (1, 1).
    const Vec2 axes(m_type != eType::Height, m_type != eType::Width);
    // The clamp to 1 keeps a long frame from carrying the camera past the point where the target
    // is just within reach.
    m_camera->object().setPosition(center + excess * axes * clamp01(Time::smoothDelta() * m_moveAccel));
}

} // namespace KLib
