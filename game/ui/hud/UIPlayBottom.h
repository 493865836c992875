#pragma once

#include "engine/ui/Widget.h"
#include "game/ui/hud/UITouchPanel.h"

/// Shows an aquarium button's red dot when all of the aquarium's fish are hungry.
void refreshHungerMarker(Object& marker);

/// The HUD's bottom bar: the fishing button, and the buttons of the windows with their red dots.
class UIPlayBottom : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;
    void initialize() override;

    void setActivePanel(bool active, bool isFade, float fadeTime);
    /// Only the windows' buttons.
    void setActivePanelByFishing(bool active, bool isFade, float fadeTime);

    void refreshMarker();
    void refreshBookMarker();
    void refreshFishnetMarker();
    void refreshShopMarker();
    void refreshUpgradeMarker();
    void refreshAquariumMarker() { refreshHungerMarker(*m_aquariumMarker); }
    void refreshFacebookMarker();

    UIPlayFishingButton& uiPlayFishingButton() const { return *m_uiPlayFishingButton; }

private:
    void whenCreated() override;
    void showWindowButtons(bool shown);

    Ref<Object> m_bookMarker;
    Ref<Object> m_shopMarker;
    Ref<Object> m_fishnetMarker;
    Ref<Object> m_upgradeMarker;
    Ref<Object> m_aquariumMarker;
    Ref<UIPlayFishingButton> m_uiPlayFishingButton;
    Ref<Object> m_objWindowButtons;
    Ref<Object> m_objRestoreButton;
    Ref<Widget> m_rectBottomLeft;
    Ref<Object> m_objFacebookMarker;
};
