#pragma once

#include "game/shell/resources/GamePoolManager.h"

/// A pooled effect that goes back to its pool after `duration` seconds of game time, or never when that is negative.
class CommonEffect : public GameBasePool {
public:
    void describe(Fields& fields) override;
    /// A world position, and a local rotation in degrees and scale.
    virtual void initialize(Vec3 position, float rotation = 0, Vec2 scale = Vec2(1));

protected:
    void whenEnabled() override;

    Ref<Object> m_effect;

private:
    Routine coExpire();

    float m_duration = 0;
    RoutineHandle m_coExpire;
};

/// A pooled effect over the scene's UI.
class UICommonEffect : public CommonEffect {
public:
    void initialize(Vec3 position, float rotation = 0, Vec2 scale = Vec2(1)) override;
};
