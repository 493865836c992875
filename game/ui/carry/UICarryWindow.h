/*
 * Declares the hold window, whose on... methods describe binds as handlers by name.
 * refreshSellMode and removeItems are public because the cool-down and sale functions, which are
 * not members, call them on the open window.
 */
#pragma once

#include "game/ui/carry/UIFishLayoutGroup.h"
#include "game/ui/window/UIGameWindow.h"

namespace engine {
class Label;
}

/// The boat's hold: sells all the fish at once, or sends single ones to the aquarium.
class UICarryWindow : public UIGameWindow {
public:
    enum class eMode { Sell, Send };

    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void refresh() override;
    void refreshMarker() override;
    void Dispose(bool disposing = true) override;

    void setMode(eMode mode);
    void refreshSellMode();
    // Clears only the displayed list; the fish in the user data are sold separately by sellHold.
    void removeItems() { m_uiFishLayoutGroup->removeAll(); }

    void onSell();
    void onAdsSell();
    void onSendAquarium();
    void onCancel();

private:
    void whenCreated() override;
    // Changes how the listed items behave without touching the panels, so callers pair it with
    // setMode.
    void setItemType(UIFishLayoutGroupItem::ItemType type);

    Ref<Object> m_objSellPanel;
    Ref<Object> m_objSendPanel;
    Ref<Label> m_textCarryGauge;
    Ref<Image> m_imgCarryGauge;
    Ref<Label> m_textSendCarryGauge;
    Ref<Image> m_imgSendCarryGauge;
    Ref<Label> m_textSendAquriumGauge;
    Ref<Image> m_imgSendAquariumGauge;
    Ref<Label> m_textPrice;
    Ref<Label> m_textBonusPrice;
    Ref<Label> m_textEmpty;
    Ref<Button> m_btnSell;
    Ref<Button> m_btnAdsSell;
    Ref<Button> m_btnSendAquarium;
    Ref<UIFishLayoutGroup> m_uiFishLayoutGroup;
    Ref<Object> m_objAquariumMarker;
    // Written by setMode alone, which also switches the panels.
    eMode m_eMode = eMode::Sell;
};
