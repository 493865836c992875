#pragma once

#include "game/shell/constants/Names.h"
#include "game/shell/scenes/GameScene.h"
#include "klib/core/scene/SceneManager.h"

/// The game's scene switcher. It also does what must be done when the app is paused and resumed.
class GameSceneManager : public KLib::SceneManager<GameSceneManager> {
public:
    /// The scene-change overlay is up.
    bool isLoading() const { return m_isLoading; }
    void setLoading(bool loading) { m_isLoading = loading; }
    /// The busy overlay is waiting for its operation.
    bool isUILoading() const { return m_isUILoading; }
    void setUILoading(bool loading) { m_isUILoading = loading; }

    /// Null unless the scene of that name is current, has started and is a T.
    template <class T>
    Ref<T> tryGetCurrentScene(std::string_view sceneName) const
    {
        return isCurrentScene(sceneName) ? getCurrentScene<T>() : nullptr;
    }

    // These two records change all the time, so they are saved on the way out instead of at every change.
    void saveAquariumByPauseOrQuit();
    void saveEventMapByPauseOrQuit();
    void sendNotifyByPause(bool pause);

private:
    void whenAppPaused(bool pause) override;
    bool isStartingUp() const;
    void syncSchedulerByPause(bool pause);

    bool m_isLoading = false;
    bool m_isUILoading = false;
};
