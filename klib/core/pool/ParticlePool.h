#pragma once

#include "klib/core/pool/BasePool.h"

namespace engine {
class ParticleSystem;
}

namespace KLib {

/// A pooled particle effect that can stop or dispose itself once its particles have played.
class ParticlePool : public BasePool {
public:
    enum class ePlay { None, AutoDestroy, AutoStop };

    void describe(Fields& fields) override;

    void play(Vec3 position, ePlay mode);
    void setActiveParticle(bool isActive);
    /// The longest duration among the systems; 0 when there are none.
    float getPlayTime() const;
    /// Only stops the particles: a subclass hands the object to its manager.
    void pushPool() override { setActiveParticle(false); }

protected:
    void whenCreated() override { setActiveParticle(false); }

private:
    Routine coWaitPlayEnd(ePlay mode);

    std::vector<Ref<ParticleSystem>> m_particleSystems;
};

} // namespace KLib
