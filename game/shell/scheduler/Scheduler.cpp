/*
 * Holds works by integer key and advances them in two steps: running works are updated while the
 * ended ones are noted, and those are erased once the walk is over. Catching up comes before
 * re-basing, since it counts intervals from the start time.
 */
#include "game/shell/scheduler/Scheduler.h"

void Scheduler::CreateScheduleWork(int key, DateTime start, TimeSpan interval, ScheduleWork::Callback onReachTime,
                                   bool loop)
{
    if (!m_scheduleWorks.contains(key))
        m_scheduleWorks[key] = std::make_shared<ScheduleWork>(start, interval, std::move(onReachTime), loop);
}

std::shared_ptr<ScheduleWork> Scheduler::GetScheduleWork(int key) const
{
    const auto* work = m_scheduleWorks.find(key);
    return work ? *work : nullptr;
}

void Scheduler::EndScheduleWork(int key)
{
    if (const auto work = GetScheduleWork(key))
        work->SetEnd(true);
}

void Scheduler::Update()
{
    std::vector<int> endScheduleWorkKey;
    // Walks a copy of the map, so a callback that adds or removes a work cannot disturb the loop.
    // A work that ends in its own update goes at the next one.
    for (const auto& [key, work] : Works(m_scheduleWorks)) {
        if (work->IsEnd())
            endScheduleWorkKey.push_back(key);
        else
            work->Update();
    }
    for (int key : endScheduleWorkKey)
        RemoveScheduleWork(key);
}

void Scheduler::SyncScheduleWorks(std::optional<DateTime> syncTime)
{
    for (const auto& work : m_scheduleWorks.values())
        work->SyncWork(syncTime);
}

void Scheduler::SyncScheduleTimes(std::optional<DateTime> syncTime)
{
    for (const auto& [key, work] : m_scheduleWorks)
        work->SyncTime(syncTime.value_or(work->StartTime()));
}
