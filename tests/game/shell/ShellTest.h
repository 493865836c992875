#pragma once

#include "game/shell/messages/Messages.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "tests/support/Controls.h"
#include "tests/support/NetworkTest.h"

/// Stands in for the play scene, and notes what the windows ask of it.
class EmptySea : public GameScene {
public:
    bool changeBlur(bool active) override { return std::exchange(isBlurred, active) != active; }
    void setActiveMainPanel(bool active, bool) override { showsHud = active; }

    bool isBlurred = false;
    bool showsHud = true;

private:
    void initialize() override
    {
        GameScene::initialize();
        gameUI().initialize(eTag::RootCanvas);
    }
};

/// The real start-up and every manager, with an EmptySea where the play scene would be.
class ShellTest : public NetworkTest {
protected:
    /// Long enough for a window's fade.
    static constexpr float Fade = 0.35f;

    /// Asks for the first scene.
    void launch();
    /// Runs until a scene change has brought the sea up and its cover has gone.
    void arrive();
    void boot()
    {
        launch();
        arrive();
    }

    static GameSceneManager& scenes() { return GameSceneManager::instance(); }
    static EmptySea& sea() { return *scenes().getCurrentScene<EmptySea>(); }
    /// Taps a control and lets the fade that follows end.
    void choose(const std::string& control);
    static bool shows(std::string_view text);
};
