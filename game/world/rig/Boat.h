#pragma once

#include "game/Prelude.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
} // namespace engine

/// The looks of one boat, with the places where its bow and its stern cut the water.
class BoatModel : public Component {
public:
    void describe(Fields& fields) override;
    void Dispose() { object().destroy(); }

    Object& particleFrontDummy() const { return *m_particleFrontDummy; }
    Object& particleEndDummy() const { return *m_particleEndDummy; }

private:
    void whenCreated() override;

    Ref<Object> m_particleFrontDummy;
    Ref<Object> m_particleEndDummy;
};

/// The rig's boat: an exchangeable model, its spray, and the volume that area triggers and chests notice.
class Boat : public Component {
public:
    void describe(Fields& fields) override;

    void initialize(int tableId);
    void setBoat(int tableId);

    /// Mirrors the spray for sailing left.
    void flipParticle(bool flip);
    bool isParticleFlip() const { return m_isParticleFlip; }
    void setActiveEmmision(bool active);

    Rect bounds() const;

private:
    void whenCreated() override;

    Ref<BoatModel> m_boatModel;
    Ref<ParticleSystem> m_splashParticle;
    Ref<ParticleSystem> m_splash2Particle;
    Ref<BoxCollider> m_boxcollider;
    bool m_isParticleFlip = false;
};
