#pragma once

#include "game/Prelude.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class Button;
class Label;
} // namespace engine

/// The gold that the fish have earned, and the feeding that makes them earn again.
class UIAquariumSafe : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;
    void initialize() override { refresh(); }
    /// The feed button. The figures follow the aquarium by themselves.
    void refresh() override;

private:
    void whenCreated() override;
    void eachFrame() override;
    void onAdsFeed();
    void onCollect();

    Ref<Label> m_textGold;
    Ref<Label> m_textFeedTime;
    Ref<Object> m_objAdsFeedIcon;
    Ref<Button> m_btnCollect;
    Ref<Object> m_objAdsLoadingPanel;
    Ref<Object> m_objAdsFeedButton;
};
