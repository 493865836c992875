/*
 * Keeps a list of loading steps and runs them in order, either through a panel that waits for each
 * or directly in one loop.
 */
#include "klib/core/scene/LoadingContainer.h"

#include "klib/core/Console.h"
#include "klib/core/scene/UILoading.h"

namespace KLib::Loading {

LoadingItemAction::LoadingItemAction(Action runCallback) : m_runCallback(std::move(runCallback))
{
    Console::assertThat(m_runCallback, "runCallback is null");
}

void LoadingItemAction::run(ProgressCallback callback)
{
    if (Console::assertThat(m_runCallback, "m_runCallback is null"))
        m_runCallback();
    // Reported even when the action is missing, since a panel would otherwise wait for this step
    // without end.
    invokeIfSet(callback, 1.f);
}

void LoadingContainer::add(std::shared_ptr<LoadingItem> item)
{
    if (Console::assertThat(item, "item is null"))
        m_items.push_back(std::move(item));
}

void LoadingContainer::start()
{
    // shared_from_this gives the panel its own share of the container, so the caller may drop
    // theirs.
    if (const Ref<UILoading> panel = loadLoadingUI())
        panel->start(shared_from_this());
    else
        run(nullptr);
}

void LoadingContainer::run(int itemIndex, ProgressCallback callback)
{
    Console::assertThat(itemIndex >= 0, "Invalid item index {0}", itemIndex);
    // A negative index becomes a huge unsigned one, so at() throws for it as well.
    m_items.at(itemIndex)->run(std::move(callback));
}

void LoadingContainer::run(const ProgressCallback& callback)
{
    for (int i = 0; i < itemCount(); ++i)
        run(i, callback);
}

} // namespace KLib::Loading
