/*
 * Places pooled effects and ends them after their time: each enabling restarts a countdown, which
 * disposes of the effect when it runs out.
 */
#include "game/ui/widgets/CommonEffect.h"

#include "engine/ui/Canvas.h"
#include "game/shell/windows/GameUIManager.h"

void CommonEffect::describe(Fields& fields)
{
    GameBasePool::describe(fields);
    fields("effect", m_effect);
    fields("duration", m_duration);
}

void CommonEffect::initialize(Vec3 position, float rotation, Vec2 scale)
{
    object().setPosition(position);
    object().setLocalRotation(rotation);
    object().setLocalScale(scale);
}

void CommonEffect::whenEnabled()
{
    // An effect that is enabled again must not be cut short by the countdown of its last use.
    m_coExpire.stop();
    if (m_duration >= 0)
        m_coExpire = startRoutine(coExpire());
}

Routine CommonEffect::coExpire()
{
    co_await waitSeconds(m_duration);
    Dispose();
}

void UICommonEffect::initialize(Vec3 position, float rotation, Vec2 scale)
{
    // The parent comes first, as the base then sets a rotation and scale that are local to it.
    object().setParent(gameUI().getCanvas()->object());
    CommonEffect::initialize(position, rotation, scale);
}
