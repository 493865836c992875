/*
 * Keeps a busy overlay up until its owner reports the end. showBusy starts a container with a
 * single item and hands that item out. The item's run stores the progress callback, and done
 * starts a routine that waits for run, reports full progress and then calls the owner back.
 */
#include "game/shell/loading/GameLoading.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/scenes/GameSceneManager.h"

void GameLoadingItem::run(KLib::ProgressCallback callback)
{
    GameSceneManager::instance().setUILoading(true);
    m_callback = std::move(callback);
    m_hasRun = true;
}

void GameLoadingItem::done(Action doneCallback)
{
    m_doneCallback = std::move(doneCallback);
    // A second call while the routine is still waiting replaces the callback but starts no second
    // routine.
    if (!std::exchange(m_isDone, true))
        GameSceneManager::instance().startRoutine(coWaitDone(shared_from_this()));
}

// Takes the item by value, so the routine keeps it alive even if the owner and the container let
// go of it.
Routine GameLoadingItem::coWaitDone(std::shared_ptr<GameLoadingItem> item)
{
    while (!item->m_hasRun)
        co_await nextFrame();
    // The member is emptied before the call, so the callback can't run twice from here.
    invokeIfSet(std::exchange(item->m_callback, {}), 1.f);
    item->m_isDone = false;
    GameSceneManager::instance().setUILoading(false);
    // Comes last, so the owner's code finds the loading flag already cleared.
    invokeIfSet(std::exchange(item->m_doneCallback, {}));
}

std::shared_ptr<GameLoadingItem> GameLoadingContainer::showBusy()
{
    const auto item = std::make_shared<GameLoadingItem>();
    const auto container = std::make_shared<GameLoadingContainer>();
    container->add(item);
    container->start();
    return item;
}

Ref<KLib::Loading::UILoading> GameLoadingContainer::loadLoadingUI()
{
    return ResourceManager::instance().instantiate<GameUILoading>("UI/UILoading/UILoading");
}

void GameUILoading::describe(Fields& fields)
{
    UILoading::describe(fields);
    fields("canvasGroup", m_canvasGroup);
}

void GameUILoading::setAlpha(float alpha)
{
    m_canvasGroup->setAlpha(alpha);
}

void GameUILoading::whenCreated()
{
    if (Console::assertThat(m_canvasGroup))
        setAlpha(0);
}

Routine GameUILoading::coShow()
{
    constexpr float FadeSeconds = 0.3f;
    // Unscaled, so the fade also finishes while game time stands still.
    const Tween fade = tween(this, FadeSeconds, [this](float t) { setAlpha(t); }).ease(Ease::Linear).unscaled();
    while (fade.isActive())
        co_await nextFrame();
}

Routine GameUILoading::coHide()
{
    setAlpha(0);
    co_await nextFrame();
}
