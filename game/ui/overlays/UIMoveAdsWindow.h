#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ui/window/UIGameWindow.h"

/// Offers to sail past the boat's range for an ad.
class UIMoveAdsWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void onMoveAds();
};

/// The same offer as a button that fades in and out, for a HUD that wants one.
class UIMoveAds : public Component {
public:
    void describe(Fields& fields) override;
    void initialize();

    void show(bool immediate) { fade(true, immediate); }
    void hide(bool immediate) { fade(false, immediate); }
    void onMoveMore();

private:
    void whenCreated() override { Console::assertThat(m_canvasGroup && m_btnMoveAds); }
    void fade(bool shown, bool immediate);

    Ref<CanvasGroup> m_canvasGroup;
    Ref<Button> m_btnMoveAds;
};
