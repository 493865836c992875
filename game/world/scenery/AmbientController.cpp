/*
 * Runs a clock of its own and paints the scene from it. Once a frame it advances a position,
 * samples its gradients and its curve there, and writes the results to the global lighting, the
 * sky, the sky plane's turn, the two flares and the light. The materials are looked up at the
 * start, so the frame step relies on that lookup having run.
 */
#include "game/world/scenery/AmbientController.h"

#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Stage.h"
#include "game/shell/constants/Names.h"

namespace {

/// The gradients end at 1, so the cycle rests on their last colours for a while before it starts again.
constexpr float CycleLength = 1.25f;

Ref<Material> firstMaterial(const Ref<Object>& object)
{
    return object->getInChildren<Renderer>()->material();
}

} // namespace

void AmbientController::describe(Fields& fields)
{
    fields("speed", m_speed);
    fields("ambientLight", m_ambientLight);
    fields("fog", m_fog);
    fields("topSky", m_topSky);
    fields("botSky", m_botSky);
    fields("sunFlarePower", m_sunFlarePower);
    fields("moonFlarePower", m_moonFlarePower);
    fields("lightPower", m_lightPower);
    fields("skyPlane", m_skyPlane);
    fields("rotationCurve", m_rotationCurve);
    fields("t", m_t);
}

void AmbientController::whenStarted()
{
    m_sky = firstMaterial(object());
    m_sunFlare = firstMaterial(m_skyPlane->find("Sun/Flare"));
    m_moonFlare = firstMaterial(m_skyPlane->find("Moon/Flare"));
    m_gameLight = Stage::current().find<Light>();
}

void AmbientController::eachFrame()
{
    // The speed counts positions a second: at 0.1, a cycle of 1.25 takes 12.5 seconds.
    m_t += Time::delta() * m_speed;

    Lighting::current().ambient = m_ambientLight.evaluate(m_t);
    Lighting::current().fogColor = m_fog.evaluate(m_t);
    m_sky->setColor("_TopColor", m_topSky.evaluate(m_t));
    m_sky->setColor("_BottomColor", m_botSky.evaluate(m_t));
    m_skyPlane->setLocalRotation(-m_rotationCurve.evaluate(m_t));
    // The gradient serves as a number curve here: its alpha is the power, and its colour is
    // ignored.
    m_sunFlare->setNumber(eShaderPropertyName::Power, m_sunFlarePower.evaluate(m_t).a);
    m_moonFlare->setNumber(eShaderPropertyName::Power, m_moonFlarePower.evaluate(m_t).a);
    if (m_gameLight)
        m_gameLight->setColor(m_lightPower.evaluate(m_t));

    if (m_t > CycleLength)
        m_t = 0;
}
