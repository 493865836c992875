/*
 * Exchanges the boat's model by table id and keeps two spray emitters in step with the side it
 * faces. Boat itself holds the emitters, while the markers that place the spray belong to the
 * model, so setBoat ends by applying the stored flip again. initialize comes first and leaves the
 * spray off until setActiveEmmision turns it on.
 */
#include "game/world/rig/Boat.h"

#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game/data/tables/GearTables.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"

void BoatModel::describe(Fields& fields)
{
    fields("particleFrontDummy", m_particleFrontDummy);
    fields("particleEndDummy", m_particleEndDummy);
}

void BoatModel::whenCreated()
{
    Console::assertThat(m_particleFrontDummy);
    Console::assertThat(m_particleEndDummy);
}

void Boat::describe(Fields& fields)
{
    fields("splashParticle", m_splashParticle);
    fields("splash2Particle", m_splash2Particle);
    fields("boxcollider", m_boxcollider);
}

void Boat::whenCreated()
{
    Console::assertThat(m_splashParticle);
    Console::assertThat(m_splash2Particle);
    Console::assertThat(m_boxcollider);
}

void Boat::initialize(int tableId)
{
    setBoat(tableId);
    setActiveEmmision(false);
}

void Boat::setBoat(int tableId)
{
    Console::assertThat(tableId > 0);
    if (m_boatModel)
        m_boatModel->Dispose();
    m_boatModel = ResourceManager::instance().instantiate<BoatModel>(rowOf<BoatRow>(tableId).resId, object());
    flipParticle(m_isParticleFlip);
}

void Boat::flipParticle(bool flip)
{
    m_isParticleFlip = flip;
    // The sign of x alone does the mirroring: 1 leaves the spray as built, -1 turns it round.
    const Vec2 scale(flip ? -1 : 1, 1);
    m_splashParticle->object().setLocalScale(scale);
    m_splash2Particle->object().setLocalScale(scale);
    if (m_boatModel) {
        const Object& marker = flip ? m_boatModel->particleEndDummy() : m_boatModel->particleFrontDummy();
        // Only the first emitter is moved to a marker; the second is mirrored where it stands.
        m_splashParticle->object().setPosition(Vec2(marker.position()));
    }
}

void Boat::setActiveEmmision(bool active)
{
    m_splashParticle->setRate(active ? 100 : 0);
    m_splash2Particle->setRate(active ? 200 : 0);
}

Rect Boat::bounds() const
{
    return m_boxcollider->bounds();
}
