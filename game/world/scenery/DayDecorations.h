#pragma once

#include "game/Prelude.h"

namespace engine {
class Material;
class ParticleSystem;
} // namespace engine

class DayController;

/// Base of the map decorations that follow the time of day. In a scene that has no day they do nothing.
class DayDecoration : public Component {
protected:
    virtual void follow(float dayPosition) = 0;
    /// One clockwise turn a day.
    void turnWithDay(float dayPosition) { object().setRotation(360 * (1 - dayPosition)); }

private:
    void whenStarted() override;
    void eachFrame() override;

    Ref<DayController> m_dayController;
};

/// The field of stars, which come out by a curve.
class Star : public DayDecoration {
public:
    void describe(Fields& fields) override;

private:
    void follow(float dayPosition) override;

    Ref<ParticleSystem> m_partcle;
    Curve m_curveParticle;
};

/// The wheel that carries the sun and the moon, and sets how brightly they shine.
class Planet : public DayDecoration {
public:
    void describe(Fields& fields) override;

private:
    struct Shine {
        Ref<Material> material;
        Curve power;
    };

    void whenCreated() override;
    void follow(float dayPosition) override;

    Shine m_sunGlow, m_sunFlare, m_moonGlow, m_moonFlare;
};

/// Shows its effect during a part of the day.
class ShootingStarMapObject : public DayDecoration {
public:
    void describe(Fields& fields) override;

private:
    void follow(float dayPosition) override;

    Ref<Object> m_objEffect;
    float m_activeStartEvaluate = 0;
    float m_activeEndEvaluate = 0;
};

/// A light that burns at night. The night must start before it ends: it cannot span the sunrise.
class LightMapObject : public DayDecoration {
public:
    void describe(Fields& fields) override;

protected:
    virtual void showNight(bool isNight);

private:
    void follow(float dayPosition) override;

    Ref<Object> m_objLight;
    /// Unknown until the first look at the day.
    std::optional<bool> m_isNight;
    float m_nightStartEvaluate = 0;
    float m_nightEndEvaluate = 0;
};

/// A port's lights, with windows that change their colour at night.
class HarborMapObject : public LightMapObject {
public:
    void describe(Fields& fields) override;

private:
    void whenCreated() override;
    void showNight(bool isNight) override;

    Ref<Material> m_matWindow;
    Color m_windowDefaultColor, m_windowLightColor;
};
