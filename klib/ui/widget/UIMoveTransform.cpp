/*
 * Moves the target in legs. `play`, `reverse` and `toggle` go through `startLeg` to `run`, which
 * sets up the mover; `eachFrame` then advances it and writes the position, and `finishLeg` calls
 * back and, in a loop, starts again. The markers are read when a leg starts, so moving one has no
 * effect on the leg under way.
 */
#include "klib/ui/widget/UIMoveTransform.h"

namespace KLib {

void UIMoveTransform::describe(Fields& fields)
{
    fields("target", m_target);
    fields("from", m_from);
    fields("to", m_to);
    fields("moveCurve", m_moveCurve);
    fields("moveTime", m_moveTime);
}

void UIMoveTransform::play(bool isLoop, Action endCallback)
{
    startLeg(false, isLoop, std::move(endCallback));
}

void UIMoveTransform::reverse(bool isLoop, Action endCallback)
{
    startLeg(true, isLoop, std::move(endCallback));
}

void UIMoveTransform::toggle(Action endCallback)
{
    startLeg(!m_isReverse, false, std::move(endCallback));
}

void UIMoveTransform::run(Vec3 from, Vec3 to, bool isLoop, Action endCallback)
{
    m_isLoop = isLoop;
    m_endCallback = std::move(endCallback);
    m_isMoving = true;
    m_mover.initialize(from, to, m_moveTime);
}

void UIMoveTransform::eachFrame()
{
    if (!m_isMoving)
        return;
    const Curve* const curve = m_moveCurve.keys.empty() ? nullptr : &m_moveCurve;
    m_mover.update(Time::delta(), curve, nullptr, [this](bool isEnd, Vec3 position) {
        m_target->setPosition(position);
        if (isEnd)
            finishLeg();
    });
}

void UIMoveTransform::startLeg(bool isReverse, bool isLoop, Action endCallback)
{
    m_isReverse = isReverse;
    run(isReverse ? toPosition() : fromPosition(), isReverse ? fromPosition() : toPosition(), isLoop,
        std::move(endCallback));
}

void UIMoveTransform::finishLeg()
{
    const bool repeats = m_isLoop;
    // Settled before the callback, so that a callback can start a new move or stop the loop
    // without being overruled afterwards.
    m_isMoving = repeats;
    invokeIfSet(m_endCallback);
    // The callback may have stopped the loop, or destroyed it.
    if (repeats && m_isMoving && isAlive())
        startLeg(m_isReverse, m_isLoop, m_endCallback);
}

void UIMoveTransform::jumpTo(Vec3 position, bool isReverse)
{
    stop();
    // Records the jump as if a leg had ended there: after a jump to the from marker, `toggle`
    // moves forwards.
    m_isReverse = isReverse;
    m_target->setPosition(position);
}

bool UIMoveTransform::isAt(Vec3 position) const
{
    return glm::distance(m_target->position(), position) < 0.00001f;
}

} // namespace KLib
