/*
 * Displaces an object by a new random offset each frame and puts it back when the shake ends.
 * run() records the resting position, coShake() sets the offsets from it, and stop() restores it,
 * whether called from outside or by the routine at its end.
 */
#include "klib/core/motion/ObjectShaker.h"

#include "engine/core/Random.h"

namespace KLib {

void ObjectShaker::Data::describe(Fields& fields)
{
    fields("startDelay", startDelay);
    fields("isLocalPosition", isLocalPosition);
    fields("shakeDir", shakeDir);
    fields("shakeTime", shakeTime);
    fields("shakeIntensity", shakeIntensity);
    fields("count", count);
    fields("countInterval", countInterval);
}

void ObjectShaker::run(Data data)
{
    m_data = std::move(data);
    if (m_coShake.isRunning())
        return;
    // A shake that ended with its host's deactivation has left the object displaced.
    stop();
    m_shaken = {m_data.host->object(), m_data.isLocalPosition};
    m_oriPosition = m_shaken.get();
    m_coShake = m_data.host->startRoutine(coShake());
}

void ObjectShaker::stop()
{
    m_coShake.stop();
    // Emptying the placement keeps a second stop() from dragging back an object that has been
    // moved since.
    if (m_shaken.object)
        std::exchange(m_shaken, {}).set(m_oriPosition);
}

float ObjectShaker::getShakeValue(float v) const
{
    return Random::shared().range(-std::abs(v), std::abs(v)) * m_data.shakeIntensity;
}

Routine ObjectShaker::coShake()
{
    if (m_data.startDelay > 0)
        co_await waitSeconds(m_data.startDelay);
    for (int shakes = 0; m_data.isLoop() || shakes < m_data.count; ++shakes) {
        for (float spent = 0; spent < m_data.shakeTime;) {
            spent += Time::delta();
            const Vec3 reach = m_data.shakeDir;
            // The offset is added to the resting position, not to the last one, so the steps
            // cannot add up to a drift.
            m_shaken.set(m_oriPosition + Vec3{getShakeValue(reach.x), getShakeValue(reach.y), getShakeValue(reach.z)});
            co_await nextFrame();
        }
        // The object stays at its last offset during this wait.
        co_await waitSeconds(m_data.countInterval);
    }
    stop();
}

} // namespace KLib
