#pragma once

#include "game/Prelude.h"
#include "klib/core/object/DisposableBehaviour.h"

namespace engine {
class Light;
class Material;
} // namespace engine

/// A ground's colours through one day: 0 is sunrise, 0.25 noon, 0.5 sunset and 0.75 midnight.
class Day : public KLib::DisposableBehaviour {
public:
    void describe(Fields& fields) override;
    void Dispose(bool disposing = true) override;

    /// Gives the scene the colours of that position in the day.
    void apply(float position, const Ref<Light>& dirLight) const;

private:
    void whenCreated() override;

    Gradient m_graDirLight;
    Curve m_curveFogEnd;
    Gradient m_graAmbient, m_graSkyTop, m_graSkyBottom, m_graFog, m_graLightRay;
    Gradient m_graWaterBackTop, m_graWaterBackBottom, m_graWaterFrontTop, m_graWaterFrontBottom;
    Ref<Material> m_matSky, m_matLightRay, m_matWaterBack, m_matWaterFront;

    // A template may carry these, but they are not applied: solid things take the light instead.
    Gradient m_gra3dGroundObj, m_gra3dWaterObj;
    Ref<Material> m_mat3dGroundObj, m_mat3dWaterObj;
};
