#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "klib/ui/base/UIPanel.h"

class UIPlayChestNotificator;
class UIQuestMini;
class UISummonMini;

/// The gold, the hold and the login streak.
class UIPlayInfo : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;
    void initialize() override;

    void refreshCarry();
    void refreshLogin();
    /// Counts today's login when one is due, and says whether it did once the gauge has grown.
    void fillLoginGauge(std::function<void(bool)> callback = {});

private:
    Ref<Image> m_loginGauge;
    Ref<Label> m_loginCountText;
    Ref<Object> m_continousLoginPanel;
    Ref<Image> m_carryGauge;
    Ref<Label> m_carryText;
};

/// The HUD's top bar.
class UIPlayTop : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;
    void initialize() override;

    void setActivePanel(bool active, bool isFade, float fadeTime);
    /// Only what is in the way of sailing and fishing.
    void setActivePanelByFishing(bool active, bool isFade, float fadeTime);

    UIPlayInfo& uiPlayInfo() const { return *m_uiPlayInfo; }
    UIPlayChestNotificator& uiPlayChestNotificator() const { return *m_uiPlayChestNotificator; }
    UIQuestMini& uIQuestMini() const { return *m_uiQuestMini; }
    UISummonMini& uiSummonMini() const { return *m_uiSummonMini; }

private:
    void whenCreated() override;
    void eachFrame() override;
    void showInfo(bool shown);

    Ref<UIPlayInfo> m_uiPlayInfo;
    Ref<UIPlayChestNotificator> m_uiPlayChestNotificator;
    Ref<UIQuestMini> m_uiQuestMini;
    Ref<UISummonMini> m_uiSummonMini;
    Ref<Object> m_objOption;
    Ref<CanvasGroup> m_fishingPanelCanvasGroup;
    Ref<Label> m_textEventRemainTime;
};
