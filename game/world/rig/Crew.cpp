/*
 * Puts the angler's model in place and carries a pending throw through its animation. The callback
 * waits in the model until the casting clip fires its event, which runs it once. setCrew can
 * replace the model in the middle of that, so it hands the callback over and starts the clip again
 * on the new one.
 */
#include "game/world/rig/Crew.h"

#include "engine/animation/Skeleton.h"
#include "engine/physics/Physics.h"
#include "game/data/tables/GearTables.h"
#include "game/shell/constants/Names.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"

void CrewModel::describe(Fields& fields)
{
    fields("rodEndRigidbody", m_rodEndRigidbody);
    fields("skeleton", m_skeleton);
}

void CrewModel::whenCreated()
{
    Console::assertThat(m_rodEndRigidbody);
    Console::assertThat(m_skeleton);
}

void CrewModel::initialize()
{
    m_skeleton->eventFired.connect(this, [this](const std::string& name) {
        // The callback is emptied before it runs, so a second event does nothing, and a callback
        // that sets a new one does not have it wiped.
        if (name == eCrewAniEvent::Casting)
            invokeIfSet(std::exchange(m_castingCallback, {}));
    });
    setAni(eCrewAni::Idle);
}

void CrewModel::setAni(std::string_view name)
{
    // Only Idle and Reeling loop; Hook plays once and then falls back to a looping Idle.
    m_skeleton->play(name, name == eCrewAni::Idle || name == eCrewAni::Reeling);
    if (name == eCrewAni::Hook)
        m_skeleton->queue(eCrewAni::Idle, true);
}

std::string CrewModel::animationName() const
{
    return m_skeleton->currentClip();
}

void Crew::setCrew(int tableId)
{
    Console::assertThat(tableId > 0);
    // An angler who comes in during the wind-up casts anew, or the hook would never be let go.
    Action pendingThrow;
    if (m_crewModel) {
        pendingThrow = m_crewModel->takeCastingCallback();
        m_crewModel->Dispose();
    }
    m_crewModel = ResourceManager::instance().instantiate<CrewModel>(rowOf<CrewRow>(tableId).resId, object());
    if (!m_crewModel)
        return;
    m_crewModel->initialize();
    if (pendingThrow) {
        m_crewModel->setCastingCallback(std::move(pendingThrow));
        m_crewModel->setAni(eCrewAni::Casting);
    }
}

Ref<RigidBody> Crew::rodEndRigidbody() const
{
    return m_crewModel ? m_crewModel->rodEndRigidbody() : nullptr;
}

void Crew::setCastingCallback(Action callback)
{
    // Without a model the callback is dropped and will not run.
    if (m_crewModel)
        m_crewModel->setCastingCallback(std::move(callback));
}
