/*
 * Paints the scene for one position in the day. The caller passes the position and a light; apply
 * samples the gradients there and writes the light, the global ambient and fog, and the sky, ray
 * and water materials. It remembers nothing between calls, so positions may come in any order and
 * a jump in time needs no special step.
 */
#include "game/world/scenery/Day.h"

#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "game/shell/constants/Names.h"

void Day::describe(Fields& fields)
{
    fields("graDirLight", m_graDirLight);
    fields("curveFogEnd", m_curveFogEnd);
    fields("graAmbient", m_graAmbient);
    fields("graSkyTop", m_graSkyTop);
    fields("graSkyBottom", m_graSkyBottom);
    fields("graFog", m_graFog);
    fields("graLightRay", m_graLightRay);
    fields("graWaterBackTop", m_graWaterBackTop);
    fields("graWaterBackBottom", m_graWaterBackBottom);
    fields("graWaterFrontTop", m_graWaterFrontTop);
    fields("graWaterFrontBottom", m_graWaterFrontBottom);
    fields("gra3dGroundObj", m_gra3dGroundObj);
    fields("gra3dWaterObj", m_gra3dWaterObj);
    fields("matSky", m_matSky);
    fields("matLightRay", m_matLightRay);
    fields("matWaterBack", m_matWaterBack);
    fields("matWaterFront", m_matWaterFront);
    fields("mat3dGroundObj", m_mat3dGroundObj);
    fields("mat3dWaterObj", m_mat3dWaterObj);
}

void Day::whenCreated()
{
    // This reports a missing material but does not stop the Day from working: apply skips the
    // empty one and still colours the rest.
    Console::assertThat(m_matSky && m_matLightRay && m_matWaterBack && m_matWaterFront, "{0} lacks a material",
                        object().name());
}

void Day::Dispose(bool disposing)
{
    if (disposing)
        object().destroy();
}

void Day::apply(float position, const Ref<Light>& dirLight) const
{
    if (dirLight)
        dirLight->setColor(m_graDirLight.evaluate(position));

    // The lighting is shared by the scene, and AmbientController writes its ambient and fog colour
    // too. With both running, the later write in a frame wins.
    Lighting& lighting = Lighting::current();
    lighting.ambient = m_graAmbient.evaluate(position);
    lighting.fogColor = m_graFog.evaluate(position);
    lighting.fogEnd = m_curveFogEnd.evaluate(position);

    const auto paint = [position](const Ref<Material>& material, const char* property, const Gradient& gradient) {
        if (material)
            material->setColor(property, gradient.evaluate(position));
    };
    // For the sky and the back water, Color2 takes the top colour and Color the bottom one. The
    // front water has its own pair of properties.
    paint(m_matSky, eShaderPropertyName::Color2, m_graSkyTop);
    paint(m_matSky, eShaderPropertyName::Color, m_graSkyBottom);
    paint(m_matLightRay, eShaderPropertyName::Color1, m_graLightRay);
    paint(m_matWaterBack, eShaderPropertyName::Color2, m_graWaterBackTop);
    paint(m_matWaterBack, eShaderPropertyName::Color, m_graWaterBackBottom);
    paint(m_matWaterFront, eShaderPropertyName::WaterColorGradientStart, m_graWaterFrontTop);
    paint(m_matWaterFront, eShaderPropertyName::WaterColorGradientEnd, m_graWaterFrontBottom);
}
