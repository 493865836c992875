#pragma once

#include "game/Prelude.h"
#include "game/world/fishing/FishingStateMachine.h"

class Player;
class PortAreaTrigger;

/// Owns the fishing loop: the angler's rig, the two ends of a cast, the port, and the states that steer them.
class FishingManager : public Component {
public:
    void describe(Fields& fields) override;

    /// Sets no state: the play states choose the first.
    void initialize();
    void update();

    /// Works out how far the boat may sail, by its own range and by the map's end.
    void refreshMoveEnd();
    /// Puts the cast's target back to where a cast without any power lands.
    void resetEndCastingPointDummy();

    void setStateCase(eFishingState state, const KLib::StateArgs& args = {}) { m_stateMachine.setCase(state, args); }
    eFishingState getCurStateCase() const { return m_stateMachine.curType<eFishingState>(); }
    eFishingState getOldStateCase() const { return m_stateMachine.oldType<eFishingState>(); }

    Player& player() const { return *m_player; }
    Object& castingStartPointDummy() const { return *m_castingStartPointDummy; }
    Object& castingEndPointDummy() const { return *m_castingEndPointDummy; }
    PortAreaTrigger& portAreaTrigger() const { return *m_portAreaTrigger; }
    /// Whether the boat touches the port's area.
    bool isInPort() const;

private:
    void whenCreated() override;

    Ref<Player> m_player;
    Ref<Object> m_castingStartPointDummy;
    Ref<Object> m_castingEndPointDummy;
    Ref<PortAreaTrigger> m_portAreaTrigger;
    FishingStateMachine m_stateMachine;
};
