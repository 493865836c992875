#pragma once

#include "game/Prelude.h"

namespace engine {
class Skeleton;
}

/// Carries a cloud, or anything else, from one marker to another, and then starts it again at the first.
class CloudMapObject : public Component {
public:
    void describe(Fields& fields) override;

private:
    void eachFrame() override;

    float m_moveSpeed = 10;
    Ref<Object> m_transformCloud, m_transformStart, m_transformEnd;
};

/// Plays the clip of the skeleton on its object again and again, with a rest in between.
class FishFlockMapObject : public Component {
public:
    void describe(Fields& fields) override { fields("delay", m_delay); }

private:
    void whenCreated() override;
    Routine coReplay();

    float m_delay = 0;
    Ref<Skeleton> m_skeleton;
};

/// Turns its object about the upright axis, as a lighthouse does its beam. In the flat world that shows as a width
/// that shrinks, turns over and grows again.
class SimpleRotator : public Component {
public:
    void describe(Fields& fields) override { fields("speed", m_speed); }

private:
    void whenCreated() override { m_fullWidth = object().localScale().x; }
    void eachFrame() override;

    /// Degrees a second.
    float m_speed = 10;
    float m_degrees = 0;
    float m_fullWidth = 1;
};

/// Keeps its object upright whatever its parent does.
class LockRotate : public Component {
private:
    // Late, so that the parent has made this frame's turn.
    void eachLateFrame() override { object().setRotation(0); }
};

/// Marks a bird. Its looks and its flight come from its template.
class BirdMapObject : public Component {};

/// Lets a clip play a sound effect by its resource id: "onPlaySound(11001)".
class AnimationEventSoundEffect : public Component {
public:
    void describe(Fields& fields) override;
    void onPlaySound(int id);
};
