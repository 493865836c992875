/*
 * Makes decorations follow the day's clock. The base class finds the DayController at the start
 * and hands its position to follow once a frame; the subclasses turn that position into a
 * rotation, a particle rate, a brightness or a switch between day and night looks.
 */
#include "game/world/scenery/DayDecorations.h"

#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/scene/Stage.h"
#include "game/shell/constants/Names.h"
#include "game/world/scenery/DayController.h"

void DayDecoration::whenStarted()
{
    // The search runs once, so a controller that joins the scene later is not noticed.
    m_dayController = Stage::current().find<DayController>();
    // Following at once gives the decoration its proper look from the start, without waiting for
    // its first frame.
    eachFrame();
}

void DayDecoration::eachFrame()
{
    if (m_dayController)
        follow(m_dayController->dayEvaluate());
}

void Star::describe(Fields& fields)
{
    fields("partcle", m_partcle);
    fields("curveParticle", m_curveParticle);
}

void Star::follow(float dayPosition)
{
    // The angle falls from 360 at position 0 through 270 at 0.25 towards 0 at 1. Both ends are the
    // same heading, so nothing jumps when the day starts again.
    turnWithDay(dayPosition);
    m_partcle->setRate(m_curveParticle.evaluate(dayPosition));
}

void Planet::describe(Fields& fields)
{
    fields("matSunGlow", m_sunGlow.material);
    fields("matSunFlare", m_sunFlare.material);
    fields("curveSunGlowPower", m_sunGlow.power);
    fields("curveSunFlarePower", m_sunFlare.power);
    fields("matMoonGlow", m_moonGlow.material);
    fields("matMoonFlare", m_moonFlare.material);
    fields("curveMoonGlowPower", m_moonGlow.power);
    fields("curveMoonFlarePower", m_moonFlare.power);
}

void Planet::whenCreated()
{
    for (const Shine* shine : {&m_sunGlow, &m_sunFlare, &m_moonGlow, &m_moonFlare})
        Console::assertThat(shine->material, "{0} lacks a material", object().name());
}

void Planet::follow(float dayPosition)
{
    turnWithDay(dayPosition);
    for (const Shine* shine : {&m_sunGlow, &m_sunFlare, &m_moonGlow, &m_moonFlare})
        if (shine->material)
            shine->material->setNumber(eShaderPropertyName::Power, shine->power.evaluate(dayPosition));
}

void ShootingStarMapObject::describe(Fields& fields)
{
    fields("objEffect", m_objEffect);
    fields("activeStartEvaluate", m_activeStartEvaluate);
    fields("activeEndEvaluate", m_activeEndEvaluate);
}

void ShootingStarMapObject::follow(float dayPosition)
{
    // Both ends are excluded, and the span cannot cross the end of the day: from 0.9 to 0.1 no
    // position fits. With both left at 0 the effect stays hidden.
    const bool isShown = m_activeStartEvaluate < dayPosition && dayPosition < m_activeEndEvaluate;
    // The effect's own flag is compared, not a remembered one, so a change made elsewhere is put
    // right in the next frame.
    if (isShown != m_objEffect->isActiveSelf())
        m_objEffect->setActive(isShown);
}

void LightMapObject::describe(Fields& fields)
{
    fields("objLight", m_objLight);
    fields("nightStartEvaluate", m_nightStartEvaluate);
    fields("nightEndEvaluate", m_nightEndEvaluate);
}

void LightMapObject::follow(float dayPosition)
{
    const bool isNight = m_nightStartEvaluate < dayPosition && dayPosition < m_nightEndEvaluate;
    // An empty optional differs from both true and false, so the first call reaches showNight
    // whatever state the scene was saved in. After that it runs at a change between day and night.
    if (m_isNight != isNight) {
        m_isNight = isNight;
        showNight(isNight);
    }
}

void LightMapObject::showNight(bool isNight)
{
    m_objLight->setActive(isNight);
}

void HarborMapObject::describe(Fields& fields)
{
    // The light and the night's limits belong to the base class, so its fields must be described
    // as well.
    LightMapObject::describe(fields);
    fields("matWindow", m_matWindow);
    fields("windowDefaultColor", m_windowDefaultColor);
    fields("windowLightColor", m_windowLightColor);
}

void HarborMapObject::whenCreated()
{
    Console::assertThat(m_matWindow, "{0} lacks its window material", object().name());
}

void HarborMapObject::showNight(bool isNight)
{
    LightMapObject::showNight(isNight);
    if (m_matWindow)
        m_matWindow->setColor(eShaderPropertyName::Color, isNight ? m_windowLightColor : m_windowDefaultColor);
}
