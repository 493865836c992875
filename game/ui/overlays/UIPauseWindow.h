#pragma once

#include "engine/ui/Label.h"
#include "game/ui/window/UIGameWindow.h"

/// Holds a cast that was interrupted until the player is ready, and can count them back in.
class UIPauseWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;

    void runCountDown();
    void onResume();

private:
    void whenCreated() override;
    Routine coCountDown();

    Ref<Label> m_text;
    int m_defaultCount = 3;
    int m_count = 0;
    bool m_isRunCountDown = false;
};
