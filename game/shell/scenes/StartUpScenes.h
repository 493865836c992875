#pragma once

#include "game/shell/scenes/GameScene.h"

namespace KLib {
class AndroidVersionChecker;
}

/// The first scene. It prepares the process, and goes on to the logo once the analytics service has answered.
class StartScene : public GameScene {
private:
    void initialize() override;
    void onAnalyticsReady();
    void loadScene();
};

/// Builds every manager and the player's state, offers a newer version if there is one, and goes on to the sea.
class LogoScene : public GameScene {
public:
    void describe(Fields& fields) override;
    bool isVersionChecked() const { return m_isVersionChecked; }

private:
    void whenCreated() override;
    void initialize() override;
    void loadPlayer();
    void checkAndroidVersion();
    void onVersionAnswer(bool needUpdate, const std::string& playStoreVersion);
    /// Tells of a damaged save, if need be, and then loads the play scene; only the first call does anything.
    void doneVersionChecked();
    void loadScene();

    Ref<KLib::AndroidVersionChecker> m_androidVersionChecker;
    bool m_isVersionChecked = false;
};

/// Where the game is started from a map that is being edited: it only goes to the first scene.
class MapEditorScene : public GameScene {
private:
    void initialize() override;
};

// The UI roots of the scenes that show only a picture.
class UIStartScene : public KLib::UIScene {};
class UILogoScene : public KLib::UIScene {};
