/*
 * Moves an object in a straight line at a fixed speed while a second routine turns it towards the
 * way. move() stops the routines of the move before, then starts its own pair. The turn gets no
 * more time than the move, and both routines end early once the object is gone.
 */
#include "klib/core/motion/GameObjectMover.h"

#include "klib/core/Console.h"
#include "klib/core/motion/CoroutineHelper.h"
#include "klib/core/motion/Placement.h"

namespace KLib {

namespace {

constexpr float HalfTurnSeconds = 1;

Routine coForward(Ref<Object> target, Vec2 destDir, float moveTime)
{
    const float from = target->rotation(), to = angleOf(destDir);
    // The turn takes longer the further the object faces away: a dot product of -1 takes the whole
    // 1 s, 0 takes half of it and 1 none, with the time of the move as the limit.
    const float turnTime = std::min(HalfTurnSeconds * (1 - glm::dot(target->right(), destDir)) / 2, moveTime);
    for (float spent = 0; spent < turnTime && target;) {
        spent = std::min(spent + Time::delta(), turnTime);
        target->setRotation(lerpAngle(from, to, spent / turnTime));
        co_await nextFrame();
    }
    if (target)
        target->setRotation(to);
}

Routine coMove(Placement placement, Vec3 destPosition, float moveV, GameObjectMover::Callback callback)
{
    const Vec3 start = placement.get();
    const float length = glm::distance(start, destPosition);
    // The step that arrives still reports false. The end is reported a frame later, and not at all
    // if the object has gone by then.
    for (float covered = 0; covered < length;) {
        covered = std::min(covered + moveV * Time::delta(), length);
        placement.set(lerpUnclamped(start, destPosition, covered / length));
        invokeIfSet(callback, false);
        co_await nextFrame();
        if (!placement.object)
            co_return;
    }
    placement.set(destPosition);
    invokeIfSet(callback, true);
}

} // namespace

void GameObjectMover::move(const Ref<Component>& host, Ref<Object> target, Vec3 destPosition, float moveV, bool isLocal,
                           Callback callback)
{
    if (!Console::assertThat(host, "host is null"))
        return;
    stop(host);

    const Placement placement{target, isLocal};
    const Vec3 way = destPosition - placement.get();
    // A way along z alone has no direction in the plane, so the rotation stays as it is.
    if (const Vec2 direction = normalized(Vec2(way)); direction != Vec2(0))
        m_coForward = host->startRoutine(coForward(target, direction, glm::length(way) / moveV));
    // A move of no length calls back at once, and the callback may already have begun the next move.
    if (RoutineHandle started = host->startRoutine(coMove(placement, destPosition, moveV, std::move(callback)));
        started.isRunning())
        m_coMove = std::move(started);
}

void GameObjectMover::stop(const Ref<Component>& host)
{
    CoroutineHelper::stopCoroutine(host, m_coMove);
    CoroutineHelper::stopCoroutine(host, m_coForward);
}

} // namespace KLib
