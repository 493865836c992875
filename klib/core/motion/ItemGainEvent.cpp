/*
 * Runs one routine per item, which waits, gets the item from the subclass, flies it along a curve
 * and then pulses the destination. initialize() copies both ends' positions and sizes before it
 * starts coMoves(), since the flights work from these copies. coMoves() starts the flights, waits
 * for them all and then destroys the effect's own object.
 */
#include "klib/core/motion/ItemGainEvent.h"

#include "engine/core/Random.h"
#include "engine/ui/Widget.h"
#include "klib/core/math/MathHelper.h"
#include "klib/core/motion/CoroutineHelper.h"

namespace KLib {

namespace {

float drawFrom(Vec2 range)
{
    return Random::shared().range(range.x, range.y);
}

/// The share of a spin about a random axis that shows in the plane.
float drawSpinShare()
{
    // No part of the axis is negative, so the share lies between 0 and 1: an axis of (1, 1, 1)
    // gives 0.577, or about 52 degrees a second at a rotation speed of 90.
    const Vec3 axis{drawFrom({0, 1}), drawFrom({0, 1}), drawFrom({0, 1})};
    return normalized(axis).z;
}

} // namespace

void ItemGainEvent::initialize(Data data, Action doneCallback)
{
    m_data = std::move(data);
    m_destPosition = m_data.destObject->position();
    m_startPosition = m_data.startObject->position();
    m_doneCallback = std::move(doneCallback);

    const Ref<Widget> start = m_data.startObject->get<Widget>();
    const Ref<Widget> dest = m_data.destObject->get<Widget>();
    m_isAnimationSizeDelta = start && dest;
    if (m_isAnimationSizeDelta) {
        m_startSizeDelta = start->sizeDelta();
        m_destSizeDelta = dest->sizeDelta();
    }
    startRoutine(coMoves());
}

float ItemGainEvent::getCenterPositionAngle()
{
    return Random::shared().range(0, 2) == 0 ? 90 : -90;
}

Routine ItemGainEvent::coMoves()
{
    std::vector<RoutineHandle> moves;
    for (int i = 0; i < m_data.eventCount; ++i)
        moves.push_back(startRoutine(coMove()));
    for (const RoutineHandle& move : moves)
        co_await move;
    object().destroy();
}

Routine ItemGainEvent::coMove()
{
    co_await waitSeconds(drawFrom(m_delayRange));
    const Ref<BasePool> item = createItemObject(m_data.itemType, m_data.poolName);
    // An item that could not be made still counts as done, so the number of callbacks does not
    // depend on it.
    if (!item) {
        doneMove();
        co_return;
    }

    const float spin = m_data.isRotation ? drawSpinShare() * m_data.rotationSpeed : 0;
    const float length = glm::distance(m_startPosition, m_destPosition);
    const Vec3 center = calcCenterPosition();
    for (float covered = 0; covered < length && item;) {
        covered = std::min(covered + Time::unscaledDelta() * m_data.moveSpeed, length);
        const float progress = covered / length;
        Object& flying = item->object();
        flying.setPosition(MathHelper::bezierCurve(progress, m_startPosition, center, m_destPosition));
        flying.setLocalRotation(flying.localRotation() + spin * Time::unscaledDelta());
        if (m_isAnimationSizeDelta)
            setSizeDelta(lerpClamped(m_startSizeDelta, m_destSizeDelta, progress));
        co_await nextFrame();
    }

    if (item)
        item->Dispose();
    doneMove();
    if (!m_data.destObject)
        co_return;
    const CoroutineHelper::ValueCallback pulse = [dest = m_data.destObject](double scale, bool) {
        if (dest)
            dest->setLocalScale(Vec2(static_cast<float>(scale)));
    };
    // Waiting for the pulse keeps the effect alive until the destination is back at scale 1. With
    // the defaults each way takes about 0.04 s.
    co_await CoroutineHelper::coPingPongValue(1, m_destObjectMaxScale, m_destObjectScaleV, false, pulse, nullptr);
}

// For a flight from (0, 0) to (10, 0) with an angle of 90, a share of 0.2 and a distance of 3, the
// anchor is (8, 0) and the result (8, -3).
Vec3 ItemGainEvent::calcCenterPosition()
{
    const Vec2 side = directionOf(angleOf(m_destPosition - m_startPosition) - getCenterPositionAngle());
    const Vec3 anchor = lerpClamped(m_destPosition, m_startPosition, drawFrom(m_centerTRange));
    return anchor + Vec3(side * drawFrom(m_centerScaleRange), 0);
}

} // namespace KLib
