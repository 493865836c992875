#include "klib/ui/window/UIWindowQueue.h"

#include "klib/core/Console.h"

namespace KLib {

void UIWindowQueue::startUpdate(Component& host)
{
    m_coUpdate.stop();
    m_coUpdate = host.startRoutine(coUpdate());
}

void UIWindowQueue::Dispose(bool disposing)
{
    if (!disposing)
        return;
    clear();
    m_coUpdate.stop();
}

void UIWindowQueue::enqueue(int resourceId, std::shared_ptr<UIWindowCreateData> createData)
{
    m_queues.push_back({resourceId, std::move(createData)});
    if (m_queues.size() == 1)
        openHeadWindow();
}

void UIWindowQueue::dequeue()
{
    if (!m_queues.empty())
        m_queues.pop_front();
}

void UIWindowQueue::update()
{
    if (m_queues.empty() || existWindow(m_queues.front().resourceId))
        return;
    dequeue();
    openHeadWindow();
}

void UIWindowQueue::openHeadWindow()
{
    if (!m_queues.empty())
        openWindow(m_queues.front());
}

Routine UIWindowQueue::coUpdate()
{
    constexpr float PollSeconds = 0.1f;
    for (;;) {
        Console::guarded([this] { update(); });
        co_await waitSeconds(PollSeconds);
    }
}

} // namespace KLib
