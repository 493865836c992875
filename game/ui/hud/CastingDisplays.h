#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "klib/ui/base/UIPanel.h"

/// Fills while the fishing button is held, and blinks once it is full.
class UIPlayCastingPowerGauge : public Component {
public:
    void describe(Fields& fields) override;

    void setAcitve(bool active);
    /// From 0 to 1.
    float getCastingPowerAndStop();

private:
    void whenCreated() override { Console::assertThat(m_castingBg && m_imgGauge && m_canvasGroup); }
    Routine coMoveCastingBar();

    Ref<Widget> m_castingBg;
    Ref<Image> m_imgGauge;
    Ref<CanvasGroup> m_canvasGroup;
    RoutineHandle m_coMoveCastingBar;
};

/// How deep the hook is.
class UIWaterDepth : public KLib::UIPanel {
public:
    void describe(Fields& fields) override { fields("textWaterDepth", m_textWaterDepth); }

    void setActive(bool active) { object().setActive(active); }
    void setDepth(float depth);

private:
    void whenCreated() override { Console::assertThat(m_textWaterDepth); }

    Ref<Label> m_textWaterDepth;
};
