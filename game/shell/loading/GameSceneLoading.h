#pragma once

#include "game/Prelude.h"
#include "game/shell/scenes/SceneLoadData.h"
#include "klib/core/scene/UILoading.h"

namespace engine {
class CanvasGroup;
}

/// A sequence behind the scene-change overlay.
class GameSceneLoadingContainer : public KLib::Loading::LoadingContainer {
public:
    /// Fades the cover in, closes every window, loads the scene and fades the cover out.
    static void changeScene(std::string sceneName,
                            std::shared_ptr<GameLoadSceneData> loadData = std::make_shared<GameLoadSceneData>());
    static void startWith(std::shared_ptr<KLib::Loading::LoadingItem> item);

private:
    Ref<KLib::Loading::UILoading> loadLoadingUI() override;
};

/// Loads a scene in one go. The new scene reports the end when it starts.
class GameLoadingItemLoadScene : public KLib::Loading::LoadingItemLoadScene {
public:
    GameLoadingItemLoadScene(std::string sceneName, std::shared_ptr<GameLoadSceneData> loadSceneData)
        : LoadingItemLoadScene(std::move(sceneName), std::move(loadSceneData))
    {
    }

    void run(KLib::ProgressCallback callback) override;
};

/// Loads a scene and reports the progress on the way.
class GameLoadingItemAsyncLoadScene : public KLib::Loading::LoadingItemLoadScene {
public:
    using LoadingItemLoadScene::LoadingItemLoadScene;

    void run(KLib::ProgressCallback callback) override;
};

/// Lets go of what must not outlive a scene: the counting texts and every window.
void releaseSceneUI();

/// The scene-change overlay: a cover with a picture on it. When two are asked for, the second waits for the first.
class GameSceneUILoading : public KLib::Loading::UILoading {
public:
    void describe(Fields& fields) override;
    void start(std::shared_ptr<KLib::Loading::LoadingContainer> loadingContainer) override;
    void setAlpha(float alpha);

private:
    void whenCreated() override;
    Routine coWaitStart(std::shared_ptr<KLib::Loading::LoadingContainer> loadingContainer);
    Routine coShow() override;
    Routine coHide() override;

    Ref<CanvasGroup> m_canvasGroup;
    Ref<CanvasGroup> m_imageCanvasGroup;
};
