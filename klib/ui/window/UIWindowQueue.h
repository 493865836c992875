#pragma once

#include "klib/core/Prelude.h"

#include <deque>

namespace KLib {

class UIWindowCreateData;

/// Shows windows one after another. The head entry is the one whose window is showing.
class UIWindowQueue {
public:
    struct QueueData {
        int resourceId;
        std::shared_ptr<UIWindowCreateData> createData;
    };

    virtual ~UIWindowQueue() { m_coUpdate.stop(); }

    void initialize(Component& host) { startUpdate(host); }
    /// Polls on `host`, in scaled time, for the end of the window that is showing.
    void startUpdate(Component& host);
    virtual void Dispose(bool disposing = true);

    void enqueue(int resourceId, std::shared_ptr<UIWindowCreateData> createData);
    void dequeue();
    void clear() { m_queues.clear(); }
    void update();

protected:
    virtual void openWindow(QueueData queueData) = 0;
    /// Whether the window that was opened for this id still is open.
    virtual bool existWindow(int resourceId) = 0;

private:
    void openHeadWindow();
    Routine coUpdate();

    std::deque<QueueData> m_queues;
    RoutineHandle m_coUpdate;
};

} // namespace KLib
