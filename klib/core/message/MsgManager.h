#pragma once

#include "klib/core/message/Msg.h"
#include "klib/core/object/DisposableBehaviour.h"
#include "klib/core/object/Singleton.h"

#include <list>
#include <mutex>

namespace KLib {

/// Messages, first in first out, taken in batches of a bounded size.
class MsgQueue {
public:
    void setBatchSize(int oneTimeProcessCount) { m_oneTimeProcessCount = oneTimeProcessCount; }
    int size() const { return static_cast<int>(m_msgs.size()); }
    void add(std::unique_ptr<Msg> msg);
    void clear() { m_msgs.clear(); }
    /// A message that throws is logged and dropped, and ends the batch. `backlogWarning` is a pattern for the counts.
    void runBatch(const std::function<void(std::unique_ptr<Msg>)>& run, std::string_view backlogWarning);

private:
    std::list<std::unique_ptr<Msg>> m_msgs;
    int m_oneTimeProcessCount = 0;
};

/// Runs a batch of messages after each frame's updates. Any thread may post.
class EngineMsgManagerBase : public DisposableBehaviour {
public:
    virtual void initialize(int oneTimeProcessCount) { m_queue.setBatchSize(oneTimeProcessCount); }
    virtual void addMsg(std::unique_ptr<Msg> msg);
    int msgCount() const;
    /// Drops the waiting messages, the delayed ones too.
    void Dispose(bool disposing = true) override;

private:
    void eachLateFrame() override;

    MsgQueue m_queue;
    mutable std::recursive_mutex lockThis;
};

template <class T>
class EngineMsgManager : public MonoSingleton<T, EngineMsgManagerBase> {
};

/// A queue for one thread, without lock or delays, that its owner drains by calling `update`.
template <class T>
class ThreadMsgManager : public NonMonoSingleton<T> {
public:
    virtual ~ThreadMsgManager() = default;

    virtual void initialize(int oneTimeProcessCount) { m_queue.setBatchSize(oneTimeProcessCount); }
    virtual void addMsg(std::unique_ptr<Msg> msg) { m_queue.add(std::move(msg)); }

    void update()
    {
        m_queue.runBatch([](std::unique_ptr<Msg> msg) { msg->action(); },
                         "Over thread msg count {0}, oneTimeProcessCount {1}");
    }

    virtual void Dispose(bool disposing = true)
    {
        if (disposing)
            m_queue.clear();
    }

private:
    MsgQueue m_queue;
};

} // namespace KLib
