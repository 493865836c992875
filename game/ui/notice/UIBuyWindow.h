#pragma once

#include "game/ui/window/UIGameWindow.h"

namespace engine {
class Button;
}

/// Asks whether to buy something for gold, or offers it for an advertisement.
class UIBuyWindow : public UIGameWindow {
public:
    /// Gets the window, and decides whether it closes.
    using Answer = std::function<void(Ref<UIBuyWindow>)>;

    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;

    void onYes() { answer(m_yesCallback); }
    void onAds() { answer(m_adsCallback); }

private:
    void whenCreated() override;
    void answer(Answer callback);

    Ref<Label> m_price, m_desc;
    Ref<Button> m_btnAds, m_btnYes, m_btnNo;
    Answer m_yesCallback, m_adsCallback;
};

struct UIBuyWindowCreateData : UIGameWindowCreateData {
    UIBuyWindowCreateData(int price = 0, std::string desc = {}, UIBuyWindow::Answer yesCallback = {},
                          UIBuyWindow::Answer adsCallback = {})
        : price(price), desc(std::move(desc)), yesCallback(std::move(yesCallback)), adsCallback(std::move(adsCallback))
    {
    }

    int price;
    std::string desc;
    UIBuyWindow::Answer yesCallback;
    /// With one, the advertisement is the only offer.
    UIBuyWindow::Answer adsCallback;
};
