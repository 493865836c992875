#pragma once

#include "game/Prelude.h"

namespace engine {
class RigidBody;
class Skeleton;
} // namespace engine

/// The looks of one angler: a skeleton with the clips of eCrewAni, whose rod's tip carries the line.
class CrewModel : public Component {
public:
    void describe(Fields& fields) override;
    void Dispose() { object().destroy(); }

    void initialize();
    void setAni(std::string_view name);
    std::string animationName() const;

    Ref<RigidBody> rodEndRigidbody() const { return m_rodEndRigidbody; }
    void setCastingCallback(Action callback) { m_castingCallback = std::move(callback); }
    /// The throw that the casting clip has still to make, if any.
    Action takeCastingCallback() { return std::exchange(m_castingCallback, {}); }

private:
    void whenCreated() override;

    Ref<RigidBody> m_rodEndRigidbody;
    Ref<Skeleton> m_skeleton;
    Action m_castingCallback;
};

/// The rig's angler, whose model can be exchanged.
class Crew : public Component {
public:
    void initialize(int tableId) { setCrew(tableId); }
    void setCrew(int tableId);

    void setAni(std::string_view name) { m_crewModel->setAni(name); }
    std::string animationName() const { return m_crewModel->animationName(); }

    /// Null without a model.
    Ref<RigidBody> rodEndRigidbody() const;
    /// Runs when the casting clip lets the hook go.
    void setCastingCallback(Action callback);

private:
    Ref<CrewModel> m_crewModel;
};
