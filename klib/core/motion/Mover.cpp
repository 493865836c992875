/*
 * Steps a position by speed times time and reports it through a callback; initialize() must come
 * first, as it sets the length and the base speed that update() works from.
 */
#include "klib/core/motion/Mover.h"

#include "klib/core/Console.h"

namespace KLib {

void Mover::initialize(Vec3 startPos, Vec3 endPos, float moveTime)
{
    Console::assertThat(moveTime > 0, "Invalid moveTime {0}", moveTime);
    m_startPos = startPos;
    m_endPos = endPos;
    m_elapsedMoveLen = m_elapsedTime = 0;
    m_moveTime = moveTime;
    m_totalMoveLen = glm::distance(startPos, endPos);
    m_moveV = m_moveV0 = m_totalMoveLen / moveTime;
}

void Mover::update(float dt, const Curve* moveCurve, const Curve* accelerationCurve, Callback callback)
{
    if (m_totalMoveLen <= 0 || m_moveTime == 0)
        return invokeIfSet(callback, true, m_endPos);

    m_elapsedTime = std::min(m_elapsedTime + dt, m_moveTime);
    // Worked out afresh from the base speed: 10 units in 2 s give 5, and a curve value of 4 after
    // 1 s makes it 9.
    if (accelerationCurve)
        m_moveV = m_moveV0 + accelerationCurve->evaluate(m_elapsedTime / m_moveTime) * m_elapsedTime;
    m_elapsedMoveLen += m_moveV * dt;
    // Landing exactly on the length is not yet the end; a further step has to pass it.
    if (m_elapsedMoveLen > m_totalMoveLen)
        return invokeIfSet(callback, true, m_endPos);

    const float progress = m_elapsedMoveLen / m_totalMoveLen;
    invokeIfSet(callback, false,
                lerpClamped(m_startPos, m_endPos, moveCurve ? moveCurve->evaluate(progress) : progress));
}

} // namespace KLib
