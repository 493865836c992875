/*
 * Switches scenes in two stages: the old scene is disposed and the names are updated at once, then
 * a routine asks the stage for the new one. The asynchronous path goes on to poll the stage and
 * reports progress to its callback.
 */
#include "klib/core/scene/SceneManager.h"

#include "engine/scene/Stage.h"
#include "klib/core/Console.h"

namespace KLib {

void SceneManagerBase::loadScene(std::string sceneName, std::shared_ptr<LoadSceneData> loadData)
{
    // Read before loadData is moved away. Without load data the extra frame is kept.
    const bool isUnloadUnusedAssets = !loadData || loadData->isUnloadUnusedAssets;
    leaveCurrentScene(sceneName, std::move(loadData));
    startRoutine(coLoadScene(std::move(sceneName), isUnloadUnusedAssets));
}

void SceneManagerBase::asyncLoadScene(std::string sceneName, ProgressCallback callback,
                                      std::shared_ptr<LoadSceneData> loadData)
{
    Console::assertThat(callback, "callback is null");
    leaveCurrentScene(sceneName, std::move(loadData));
    startRoutine(coAsyncLoadScene(std::move(sceneName), std::move(callback)));
}

const std::string& SceneManagerBase::currentSceneName() const
{
    return m_currentSceneName.empty() ? Stage::current().sceneName() : m_currentSceneName;
}

void SceneManagerBase::leaveCurrentScene(const std::string& nextSceneName, std::shared_ptr<LoadSceneData> loadData)
{
    Console::assertThat(!nextSceneName.empty(), "sceneName is invalid");
    // Replaced before the old scene is disposed, so its Dispose already sees the options of the
    // next load.
    m_loadData = std::move(loadData);
    if (Console::assertThat(m_currentScene, "m_currentScene is null")) {
        // A fault while leaving must not strand the player behind the loading panel.
        Console::guarded([this] { m_currentScene->Dispose(); });
        // Dispose may have thrown before it disabled the scene, or may have left the reference
        // empty.
        if (m_currentScene)
            m_currentScene->setEnabled(false);
        m_currentScene = nullptr;
    }
    // Must come before the new name is stored, because currentSceneName reads that field. On the
    // first load it is empty and the stage's own name is used.
    m_prevSceneName = currentSceneName();
    m_currentSceneName = nextSceneName;
}

Routine SceneManagerBase::coLoadScene(std::string sceneName, bool isUnloadUnusedAssets)
{
    if (isUnloadUnusedAssets)
        co_await nextFrame();
    Stage::current().loadScene(sceneName);
}

Routine SceneManagerBase::coAsyncLoadScene(std::string sceneName, ProgressCallback callback)
{
    co_await coLoadScene(sceneName, true);
    while (Stage::current().isLoadingScene()) {
        invokeIfSet(callback, 0.f);
        co_await nextFrame();
    }
    invokeIfSet(callback, 1.f);
}

} // namespace KLib
