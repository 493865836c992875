#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UIObserveSummonWindowCreateData : UIGameWindowCreateData {
    UIObserveSummonWindowCreateData(int summonTableId = 0) : summonTableId(summonTableId) {}

    int summonTableId;
};

/// Watches a summoned fish appear. Its time only starts to run once this window has gone.
class UIObserveSummonWindow : public UIGameWindow {
public:
    /// For a page of the book that has just started a summon: moves the camera to the fish, closes the book and then
    /// opens this window.
    static void openFromBook();

    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    /// Ends the reveal early, as it would have ended by itself.
    void onSkip();

private:
    Routine coReveal();
    void showFish();
    void finish(float fadeSeconds);

    int m_summonTableId = 0;
    bool m_isFishShown = false;
    bool m_isFinishing = false;
};
