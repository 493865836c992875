/*
 * Changes scenes behind a cover. A container holds one loading item, and its cover waits for any
 * running change to end before it claims the loading flag and starts. The item releases the old
 * scene's UI and loads the new scene, passing on the progress callback. When the cover hides, it
 * fades out and gives the flag back, which lets the next change begin.
 */
#include "game/shell/loading/GameSceneLoading.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/text/TextCounter.h"
#include "game/shell/windows/GameUIManager.h"

namespace {

/// In real time: a window that stops game time under the cover could never be reached to start it again.
Routine coFade(Ref<CanvasGroup> group, float from, float to)
{
    constexpr float Seconds = 0.5f;
    // The setter holds its own copy of the reference, as the tween runs on after this line.
    const Tween fade = tweenValue(group, from, to, Seconds, [group](float alpha) { group->setAlpha(alpha); });
    fade.ease(Ease::Linear).unscaled();
    while (fade.isActive())
        co_await nextFrame();
}

} // namespace

void GameSceneLoadingContainer::changeScene(std::string sceneName, std::shared_ptr<GameLoadSceneData> loadData)
{
    startWith(std::make_shared<GameLoadingItemLoadScene>(std::move(sceneName), std::move(loadData)));
}

void GameSceneLoadingContainer::startWith(std::shared_ptr<KLib::Loading::LoadingItem> item)
{
    const auto container = std::make_shared<GameSceneLoadingContainer>();
    container->add(std::move(item));
    container->start();
}

Ref<KLib::Loading::UILoading> GameSceneLoadingContainer::loadLoadingUI()
{
    return ResourceManager::instance().instantiate<GameSceneUILoading>("UI/UILoading/UISceneLoading");
}

void releaseSceneUI()
{
    TextCounterManager::instance().Dispose();
    gameUI().Dispose();
}

void GameLoadingItemLoadScene::run(KLib::ProgressCallback callback)
{
    releaseSceneUI();
    // The load data must exist and really be a GameLoadSceneData, since the cast checks neither.
    // The callback has to be stored before loadScene is given the data.
    static_cast<GameLoadSceneData&>(*loadSceneData()).loadDoneCallback = std::move(callback);
    GameSceneManager::instance().loadScene(sceneName(), loadSceneData());
}

void GameLoadingItemAsyncLoadScene::run(KLib::ProgressCallback callback)
{
    releaseSceneUI();
    // The callback travels as an argument here, so the load data needs no cast.
    GameSceneManager::instance().asyncLoadScene(sceneName(), std::move(callback), loadSceneData());
}

void GameSceneUILoading::describe(Fields& fields)
{
    UILoading::describe(fields);
    fields("canvasGroup", m_canvasGroup);
    fields("imageCanvasGroup", m_imageCanvasGroup);
}

void GameSceneUILoading::setAlpha(float alpha)
{
    m_canvasGroup->setAlpha(alpha);
}

void GameSceneUILoading::whenCreated()
{
    if (Console::assertThat(m_canvasGroup && m_imageCanvasGroup))
        setAlpha(0);
    // Keeps a time scale left by the old scene, such as 0 from a pause, from carrying over into
    // the next.
    Time::setScale(1);
}

void GameSceneUILoading::start(std::shared_ptr<KLib::Loading::LoadingContainer> loadingContainer)
{
    // The change that it waits for must not take it away with the old scene.
    object().keepAcrossScenes();
    // Only queues the start; the base class's start follows once the routine gets its turn.
    startRoutine(coWaitStart(std::move(loadingContainer)));
}

Routine GameSceneUILoading::coWaitStart(std::shared_ptr<KLib::Loading::LoadingContainer> loadingContainer)
{
    while (GameSceneManager::instance().isLoading())
        co_await nextFrame();
    // Nothing suspends between the check above and this line, so of several waiting covers resumed
    // in turn, one gets through and the others go on waiting.
    GameSceneManager::instance().setLoading(true);
    // Names the base class on purpose: a plain start would call the override above and queue again
    // without end.
    UILoading::start(loadingContainer);
}

Routine GameSceneUILoading::coShow()
{
    return coFade(m_canvasGroup, 0, 1);
}

Routine GameSceneUILoading::coHide()
{
    // The picture goes first and the cover after it, half a second each, so hiding takes about one
    // second.
    co_await coFade(m_imageCanvasGroup, 1, 0);
    co_await coFade(m_canvasGroup, 1, 0);
    // Cleared only after both fades, so a waiting change can't begin while this cover is still
    // visible.
    GameSceneManager::instance().setLoading(false);
}
