/*
 * Places and switches on a set of particle systems, then lets a routine switch them off or dispose
 * the object after the longest duration.
 */
#include "klib/core/pool/ParticlePool.h"

#include "engine/graphics/renderers/ParticleSystem.h"

namespace KLib {

void ParticlePool::describe(Fields& fields)
{
    fields("particleSystems", m_particleSystems);
}

void ParticlePool::play(Vec3 position, ePlay mode)
{
    object().setPosition(position);
    setActiveParticle(true);
    // With None no routine starts, and the particles stay active until told otherwise.
    if (mode != ePlay::None)
        startRoutine(coWaitPlayEnd(mode));
}

void ParticlePool::setActiveParticle(bool isActive)
{
    for (const Ref<ParticleSystem>& system : m_particleSystems)
        system->object().setActive(isActive);
}

float ParticlePool::getPlayTime() const
{
    float longest = 0;
    for (const Ref<ParticleSystem>& system : m_particleSystems)
        longest = std::max(longest, system->duration());
    return longest;
}

Routine ParticlePool::coWaitPlayEnd(ePlay mode)
{
    // Systems lasting 1 and 2.5 seconds give a wait of 2.5.
    co_await waitSeconds(getPlayTime());
    if (mode == ePlay::AutoDestroy)
        Dispose();
    else
        setActiveParticle(false);
}

} // namespace KLib
