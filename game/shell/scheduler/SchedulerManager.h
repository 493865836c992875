#pragma once

#include "game/shell/scheduler/Scheduler.h"
#include "klib/core/IntKey.h"
#include "klib/core/object/Singleton.h"

/// One scheduler for each type of timed work. An operation on a type or key that is not there does nothing.
class Schedulers {
public:
    using Map = OrderedMap<int, std::shared_ptr<Scheduler>>;

    /// A key that exists keeps its work. From a reach callback, it takes effect after this frame's update.
    void CreateScheduler(KLib::IntKey type, int workKey, DateTime start, TimeSpan interval,
                         ScheduleWork::Callback onReachTime = {}, bool loop = false);

    const Map& schedulers() const { return m_scheduler; }
    int GetSchedulerCount() const { return m_scheduler.size(); }
    std::shared_ptr<Scheduler> GetScheduler(KLib::IntKey type) const;
    std::shared_ptr<ScheduleWork> GetScheduleWork(KLib::IntKey type, int workKey) const;
    int GetScheduleWorkCount(KLib::IntKey type) const;
    int getAllScheduleWorkCount() const;

    /// The work goes at the next update, without calling back.
    void EndScheduleWork(KLib::IntKey type, int workKey);
    void RemoveScheduleWork(KLib::IntKey type, int workKey);
    void RemoveScheduler(KLib::IntKey type) { m_scheduler.erase(type.value); }
    /// Removes every work.
    void Dispose() { m_scheduler.clear(); }

    void SetSpeed(KLib::IntKey type, float speed);
    void SetSpeed(KLib::IntKey type, int workKey, float speed);
    void SetPause(bool pause, KLib::IntKey type);
    void SetPauseAll(bool pause);

    // Catching up, by default to now: see ScheduleWork::SyncWork.
    void SyncAllSchedulerWorks();
    void SyncSchedulerWorks(KLib::IntKey type, std::optional<DateTime> syncTime = {});
    void SyncScheduleWork(KLib::IntKey type, int workKey, std::optional<DateTime> syncTime = {});

    // Re-basing, by default on each work's own start: see ScheduleWork::SyncTime.
    void SyncAllSchedulerTimes();
    void SyncSchedulerTimes(KLib::IntKey type, std::optional<DateTime> syncTime = {});
    void SyncScheduleTime(KLib::IntKey type, int workKey, std::optional<DateTime> syncTime = {});

protected:
    Routine CoUpdate();

private:
    bool m_isUpdating = false;
    std::vector<Action> m_createCallback;
    Map m_scheduler;
};

/// The singleton that advances the schedulers each frame.
template <class T>
class SchedulerManager : public KLib::MonoSingleton<T>, public Schedulers {
public:
    void Initialize()
    {
        m_coUpdate.stop();
        m_coUpdate = this->startRoutine(CoUpdate());
    }

private:
    RoutineHandle m_coUpdate;
};
