/*
 * Drives the power bar of a cast and the readout of the hook's depth. A routine raises the bar
 * from empty, and the bar's fill is itself the power that is read back when the routine is
 * stopped.
 */
#include "game/ui/hud/CastingDisplays.h"

#include "engine/scene/Tween.h"
#include "game/shell/constants/Names.h"
#include "game/shell/settings/GameSettings.h"

void UIPlayCastingPowerGauge::describe(Fields& fields)
{
    fields("castingBg", m_castingBg);
    fields("imgGauge", m_imgGauge);
    fields("canvasGroup", m_canvasGroup);
}

void UIPlayCastingPowerGauge::setAcitve(bool active)
{
    // Ends an earlier fill or blink first, which could otherwise run on beside the new one.
    getCastingPowerAndStop();
    m_imgGauge->setFillAmount(0);
    object().setActive(active);
    if (active)
        m_coMoveCastingBar = startRoutine(coMoveCastingBar());
}

float UIPlayCastingPowerGauge::getCastingPowerAndStop()
{
    m_coMoveCastingBar.stop();
    killTweens(m_canvasGroup);
    m_canvasGroup->setAlpha(1);
    return m_imgGauge->fillAmount();
}

Routine UIPlayCastingPowerGauge::coMoveCastingBar()
{
    constexpr float fillPerSecond = 1.2f;
    while (m_imgGauge->fillAmount() < 1) {
        // Scaled by frame time, an empty bar is full after about 0.83 seconds.
        m_imgGauge->setFillAmount(m_imgGauge->fillAmount() + Time::delta() * fillPerSecond);
        co_await nextFrame();
    }
    tweenValue(m_canvasGroup, 1.f, 0.3f, 0.35f, [this](float alpha) { m_canvasGroup->setAlpha(alpha); })
        .ease(Ease::Linear)
        .yoyo();
}

void UIWaterDepth::setDepth(float depth)
{
    const char unit =
        GameSettings::instance().app().language == eLanguage::En ? eStringDistance::Yard : eStringDistance::Meter;
    // The cast drops the fraction, so 12.9 shows as 12 and the unit.
    m_textWaterDepth->setText(format("{0:0.#}{1}", static_cast<int>(depth), std::string(1, unit)));
}
