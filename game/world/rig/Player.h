#pragma once

#include "engine/scene/Tween.h"
#include "game/Prelude.h"

class Boat;
class Crew;
class FishHook;
class FishLine;

/// The angler's rig: the boat with its crew, line and hook. It sails between x = 0 and its limits and rides the waves.
class Player : public Component {
public:
    enum class MoveDirection { None, Right, Left };

    /// At this speed or below, the boat stands still.
    static constexpr float MinSpeed = 0.35f;

    void describe(Fields& fields) override;

    void initialize();
    void update();

    /// Speeds up in that direction. Call it in every frame; without it the boat slows down.
    void move(MoveDirection direction);
    void stop();
    /// Changes the angler and ties the line to the new rod.
    void setCrew(int tableId);

    /// Holds the bobbing and rocking, and starts them anew.
    void pauseTwenner();
    void resumeTwenner();

    Crew& crew() const { return *m_crew; }
    FishLine& fishLine() const { return *m_fishLine; }
    FishHook& fishHook() const { return *m_fishHook; }
    Boat& boat() const { return *m_boat; }
    Object& defaultCameraDummy() const { return *m_defaultCameraDummy; }

    /// The boat's speed, in units a second.
    float acceleration() const { return m_acceleration; }
    Vec3 position() const { return object().position(); }
    /// Puts the rig there at once, with the hook at rest under the rod.
    void placeAt(float x);

    float boatMoveEndPosX() const { return m_boatMoveEndPosX; }
    void setBoatMoveEndPosX(float x) { m_boatMoveEndPosX = x; }
    float mapMoveEndPosX() const { return m_mapMoveEndPosX; }
    void setMapMoveEndPosX(float x) { m_mapMoveEndPosX = x; }

private:
    void whenCreated() override;

    void accelerate(float share);
    void updateMove();
    void announceBoatMoveEnd();

    Ref<Crew> m_crew;
    Ref<FishLine> m_fishLine;
    Ref<FishHook> m_fishHook;
    Ref<Boat> m_boat;
    Ref<Object> m_defaultCameraDummy;
    MoveDirection m_moveDirection = MoveDirection::None;
    float m_moveXVelocity = 0;
    float m_acceleration = 0;
    Tween m_rotTweener;
    Tween m_moveYTweener;
    float m_boatMoveEndPosX = 0;
    float m_mapMoveEndPosX = 0;
};
