#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UINotEnoughGoldWindowCreateData : UIGameWindowCreateData {
    UINotEnoughGoldWindowCreateData(std::int64_t notEnoughGold = 0) : notEnoughGold(notEnoughGold) {}

    std::int64_t notEnoughGold;
};

/// Says how much gold is missing, and offers the shop's goods page or an ad for some.
class UINotEnoughGoldWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;

    void refreshAdsButtons();
    void onClickYes();
    void onAdsGold();

private:
    void whenCreated() override;
    void whenEnabled() override;
    /// Counts the ad's cool-down down.
    Routine coUpdate();

    Ref<Label> m_textAdsRemainTime, m_textReward, m_textDesc;
    Ref<Object> m_objAdsButton, m_objAdsLoadingPanel;
    Ref<Object> m_objYesButton, m_objNoButton, m_objConfirmButton;
};
