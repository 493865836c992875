#pragma once

#include "game/shell/scheduler/ScheduleWork.h"

/// The timed works of one type, by key.
class Scheduler {
public:
    using Works = OrderedMap<int, std::shared_ptr<ScheduleWork>>;

    /// A key that exists keeps its work.
    void CreateScheduleWork(int key, DateTime start, TimeSpan interval, ScheduleWork::Callback onReachTime,
                            bool loop = false);
    std::shared_ptr<ScheduleWork> GetScheduleWork(int key) const;
    int GetScheduleWorkCount() const { return m_scheduleWorks.size(); }
    const Works& works() const { return m_scheduleWorks; }
    void EndScheduleWork(int key);
    void RemoveScheduleWork(int key) { m_scheduleWorks.erase(key); }

    /// Advances the running works and removes those that had ended.
    void Update();
    void SyncScheduleWorks(std::optional<DateTime> syncTime = {});
    /// Without a time, each work is re-based on its own start.
    void SyncScheduleTimes(std::optional<DateTime> syncTime = {});

private:
    Works m_scheduleWorks;
};
