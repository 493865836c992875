/*
 * Queues messages and runs them in bounded batches. They enter through addMsg under the lock;
 * eachLateFrame takes a batch from the front, runs those without delay at once and gives the
 * others to a routine that waits first. No message is taken until initialize has set a batch size.
 */
#include "klib/core/message/MsgManager.h"

#include "klib/core/Console.h"

namespace KLib {

namespace {

// With a batch size of 10, the warning comes when 30 or more are left after a batch.
constexpr int BacklogBatches = 3;

Routine coDelayedAction(std::unique_ptr<Msg> msg)
{
    co_await waitSeconds(msg->delay);
    msg->action();
}

} // namespace

void MsgQueue::add(std::unique_ptr<Msg> msg)
{
    if (Console::assertThat(msg))
        m_msgs.push_back(std::move(msg));
}

void MsgQueue::runBatch(const std::function<void(std::unique_ptr<Msg>)>& run, std::string_view backlogWarning)
{
    if (m_msgs.empty())
        return;
    Console::guarded([&] {
        for (int taken = 0; taken < m_oneTimeProcessCount && !m_msgs.empty(); ++taken) {
            // Taken off the queue before it runs, so a message that throws is not met again.
            std::unique_ptr<Msg> msg = std::move(m_msgs.front());
            m_msgs.pop_front();
            run(std::move(msg));
        }
        if (size() >= BacklogBatches * m_oneTimeProcessCount)
            Console::warning(backlogWarning, size(), m_oneTimeProcessCount);
    });
}

void EngineMsgManagerBase::addMsg(std::unique_ptr<Msg> msg)
{
    const std::lock_guard lock(lockThis);
    m_queue.add(std::move(msg));
}

int EngineMsgManagerBase::msgCount() const
{
    const std::lock_guard lock(lockThis);
    return m_queue.size();
}

void EngineMsgManagerBase::Dispose(bool disposing)
{
    if (!disposing)
        return;
    stopAllRoutines();
    const std::lock_guard lock(lockThis);
    m_queue.clear();
}

void EngineMsgManagerBase::eachLateFrame()
{
    // Held for the whole batch, so posts from other threads wait. The mutex is recursive, so that
    // an action may call addMsg itself.
    const std::lock_guard lock(lockThis);
    m_queue.runBatch(
        [this](std::unique_ptr<Msg> msg) {
            if (msg->delay > 0)
                startRoutine(coDelayedAction(std::move(msg)));
            else
                msg->action();
        },
        "Over engine msg count {0}, oneTimeProcessCount {1}");
}

} // namespace KLib
