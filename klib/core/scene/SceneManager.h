#pragma once

#include "klib/core/object/Singleton.h"
#include "klib/core/scene/LoadSceneData.h"
#include "klib/core/scene/Scene.h"

namespace KLib {

/// Disposes the current scene and loads the next.
class SceneManagerBase : public Component {
public:
    virtual void initialize() {}

    void loadScene(std::string sceneName, std::shared_ptr<LoadSceneData> loadData);
    /// `callback` gets values below 1 and then, once the new scene has started, exactly one 1.
    void asyncLoadScene(std::string sceneName, ProgressCallback callback, std::shared_ptr<LoadSceneData> loadData);

    /// A name counts from the moment its load is asked for; before the first load it is the boot scene's.
    bool isCurrentScene(std::string_view sceneName) const { return currentSceneName() == sceneName; }
    const std::string& currentSceneName() const;
    const std::string& prevSceneName() const { return m_prevSceneName; }

    /// Each scene registers itself when it starts.
    void setCurrentScene(Ref<Scene> scene) { m_currentScene = std::move(scene); }

    /// Null between two scenes, and when the scene is not an S.
    template <class S = Scene>
    Ref<S> getCurrentScene() const
    {
        return m_currentScene.as<S>();
    }

    template <class S>
    Ref<S> getCurrentUI() const
    {
        return m_currentScene ? m_currentScene->getUI<S>() : nullptr;
    }

    /// The options of the latest load; null when they are not a D.
    template <class D = LoadSceneData>
    std::shared_ptr<D> loadData() const
    {
        return std::dynamic_pointer_cast<D>(m_loadData);
    }

private:
    void leaveCurrentScene(const std::string& nextSceneName, std::shared_ptr<LoadSceneData> loadData);
    Routine coLoadScene(std::string sceneName, bool isUnloadUnusedAssets);
    Routine coAsyncLoadScene(std::string sceneName, ProgressCallback callback);

    Ref<Scene> m_currentScene;
    std::shared_ptr<LoadSceneData> m_loadData;
    std::string m_prevSceneName;
    std::string m_currentSceneName;
};

template <class T>
class SceneManager : public MonoSingleton<T, SceneManagerBase> {
};

} // namespace KLib
