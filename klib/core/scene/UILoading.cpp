/*
 * Shows a panel while a container's steps run one at a time, and polls once a frame for the end of
 * each.
 */
#include "klib/core/scene/UILoading.h"

#include "engine/scene/Stage.h"
#include "klib/core/Console.h"
#include "klib/ui/base/CanvasUIHelper.h"

namespace KLib::Loading {

void UILoading::start(std::shared_ptr<LoadingContainer> loadingContainer)
{
    if (!Console::assertThat(loadingContainer, "loadingContainer is null"))
        return;
    m_loadingContainer = std::move(loadingContainer);
    // Done before the routine starts, so the panel has moved before any step can switch scenes.
    // Without a canvas the error is logged and the steps still run.
    setParent();
    startRoutine(coStart());
}

Routine UILoading::coShow()
{
    co_await nextFrame();
}

Routine UILoading::coHide()
{
    co_await nextFrame();
}

void UILoading::setParent()
{
    if (const Ref<Object> canvas = Stage::current().findWithTag(LOADING_CANVAS_TAG))
        CanvasUIHelper::setParent(canvas, object(), true, true, true, true);
    else
        Console::error("{0} 태그를 가진 Canvas(DontDestroyObject를 가진)를 찾을 수 없습니다.", LOADING_CANVAS_TAG);
}

Routine UILoading::coStart()
{
    co_await coShow();
    // The count is read again each time round, so steps added by a running step get their turn.
    for (int i = 0; i < m_loadingContainer->itemCount(); ++i)
        co_await coRunItem(i);
    co_await coHide();
    destroy(this);
}

Routine UILoading::coRunItem(int itemIndex)
{
    // The step may keep its callback for longer than this routine or the panel lives.
    const auto isDone = std::make_shared<bool>(false);
    m_loadingContainer->run(itemIndex, [self = Ref(*this), isDone](float progress) {
        // Set even when the panel is gone, as the flag belongs to the callback too.
        if (progress >= 1)
            *isDone = true;
        if (self)
            self->setProgress(progress);
    });
    // A step that reports 1 before its run returns costs no frame here. One that does not report
    // it keeps the panel waiting.
    while (!*isDone)
        co_await nextFrame();
}

} // namespace KLib::Loading
