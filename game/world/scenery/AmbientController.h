#pragma once

#include "game/Prelude.h"

namespace engine {
class Light;
class Material;
} // namespace engine

/// A day that runs by itself, for a scene that has no DayController. No code refers to it: a scene only carries it.
class AmbientController : public Component {
public:
    void describe(Fields& fields) override;

    Ref<Material> sky() const { return m_sky; }
    void setSky(Ref<Material> material) { m_sky = std::move(material); }
    Ref<Material> sunFlare() const { return m_sunFlare; }
    void setSunFlare(Ref<Material> material) { m_sunFlare = std::move(material); }
    Ref<Material> moonFlare() const { return m_moonFlare; }
    void setMoonFlare(Ref<Material> material) { m_moonFlare = std::move(material); }
    Ref<Light> gameLight() const { return m_gameLight; }
    void setGameLight(Ref<Light> light) { m_gameLight = std::move(light); }

private:
    void whenStarted() override;
    void eachFrame() override;

    float m_speed = 1;
    Gradient m_ambientLight, m_fog, m_topSky, m_botSky, m_sunFlarePower, m_moonFlarePower, m_lightPower;
    Ref<Object> m_skyPlane;
    Curve m_rotationCurve;
    float m_t = 0;

    Ref<Material> m_sky, m_sunFlare, m_moonFlare;
    Ref<Light> m_gameLight;
};
