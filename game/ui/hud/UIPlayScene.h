#pragma once

#include "game/ui/hud/CastingDisplays.h"
#include "game/ui/hud/UIPlayBottom.h"
#include "game/ui/hud/UIPlayTop.h"
#include "klib/ui/base/UIScene.h"

class UIAreaTitle;
class UINoAdsBubble;
class UIPlayRadarButton;
class UITipWordBubble;

/// The opening title. Its clip hides it again.
class UITitle : public Component {
public:
    void describe(Fields& fields) override
    {
        fields.handler("onAnimationEndEvent", [this] { onAnimationEndEvent(); });
    }

    void onAnimationEndEvent() { object().setActive(false); }
};

/// The arrows that show a new player which way the boat can sail.
class UIMoveGuide : public Component {
public:
    void describe(Fields& fields) override;
    void refresh();

private:
    void whenCreated() override { Console::assertThat(m_objRight && m_objLeft); }

    Ref<Object> m_objRight;
    Ref<Object> m_objLeft;
};

/// The HUD over the fishing world. The fishing states call it directly; everything else posts messages.
class UIPlayScene : public KLib::UIScene {
public:
    /// Null outside the play scene.
    static Ref<UIPlayScene> current();

    void describe(Fields& fields) override;
    void initialize() override;

    /// The whole HUD, which makes way for windows.
    void setActiveMainPanel(bool active, bool isFade);
    /// The parts that make way for sailing.
    void setActiveMainPanelByMove(bool active, bool isFade);
    /// The parts that make way for a cast.
    void setActiveMainPanelByFishing(bool active, bool isFade);

    UIPlayTop& uiPlayTop() const { return *m_uiPlayTop; }
    UIPlayBottom& uiPlayBottom() const { return *m_uiPlayBottom; }
    UIPlayCastingPowerGauge& uiPlayCastingPowerGauge() const { return *m_uiPlayCastingPowerGauge; }
    UITouchPanel& uiMoveTouchPanel() const { return *m_uiMoveTouchPanel; }
    UIWaterDepth& uiWaterDepth() const { return *m_uiWaterDepth; }
    UIPlayRadarButton& uiPlayRadarButton() const { return *m_uiPlayRadarButton; }
    UITitle& uiTitle() const { return *m_uiTitle; }
    UIAreaTitle& uiAreaTitle() const { return *m_uiAreaTitle; }
    UIMoveGuide& uiMoveGuide() const { return *m_uiMoveGuide; }
    Object& gainItemHolder() const { return *m_gainItemHolder; }
    Object& triggerTextHolder() const { return *m_triggerTextHolder; }
    Object& objScreenBlock() const { return *m_objScreenBlock; }

private:
    void whenCreated() override;
    void setActiveBars(bool active, bool isFade);

    Ref<CanvasGroup> m_mainCanvasGroup;
    Ref<Object> m_objScreenBlock;
    Ref<UIPlayTop> m_uiPlayTop;
    Ref<UIPlayBottom> m_uiPlayBottom;
    Ref<Object> m_gainItemHolder;
    Ref<Object> m_triggerTextHolder;
    Ref<UIPlayCastingPowerGauge> m_uiPlayCastingPowerGauge;
    Ref<UITouchPanel> m_uiMoveTouchPanel;
    Ref<UIWaterDepth> m_uiWaterDepth;
    Ref<UIPlayRadarButton> m_uiPlayRadarButton;
    Ref<UITitle> m_uiTitle;
    Ref<UIAreaTitle> m_uiAreaTitle;
    Ref<UITipWordBubble> m_uiTipWordBubble;
    Ref<UIMoveGuide> m_uiMoveGuide;
    Ref<UINoAdsBubble> m_uiNoadsBubble;
};
