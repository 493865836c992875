/*
 * Routes each call by type to a scheduler, made on the first creation for that type, and advances
 * them all once a frame from one routine. While the routine walks the map, creations are queued
 * and run right after it, so a work made by a callback gets its first update in the next frame.
 * Lookups give null for a missing type or key, and the methods that act on the result test for it.
 */
#include "game/shell/scheduler/SchedulerManager.h"

void Schedulers::CreateScheduler(KLib::IntKey type, int workKey, DateTime start, TimeSpan interval,
                                 ScheduleWork::Callback onReachTime, bool loop)
{
    if (m_isUpdating) {
        // Captured by value, because the request runs after this call has returned. If two queued
        // requests share a type and key, the first wins.
        m_createCallback.push_back([=, this] { CreateScheduler(type, workKey, start, interval, onReachTime, loop); });
        return;
    }
    // Indexing adds an empty pointer for a new type, which is filled at once. The scheduler stays
    // when its last work goes, so GetSchedulerCount can include empty ones.
    auto& scheduler = m_scheduler[type.value];
    if (!scheduler)
        scheduler = std::make_shared<Scheduler>();
    scheduler->CreateScheduleWork(workKey, start, interval, std::move(onReachTime), loop);
}

std::shared_ptr<Scheduler> Schedulers::GetScheduler(KLib::IntKey type) const
{
    const auto* scheduler = m_scheduler.find(type.value);
    return scheduler ? *scheduler : nullptr;
}

std::shared_ptr<ScheduleWork> Schedulers::GetScheduleWork(KLib::IntKey type, int workKey) const
{
    const auto scheduler = GetScheduler(type);
    return scheduler ? scheduler->GetScheduleWork(workKey) : nullptr;
}

int Schedulers::GetScheduleWorkCount(KLib::IntKey type) const
{
    const auto scheduler = GetScheduler(type);
    return scheduler ? scheduler->GetScheduleWorkCount() : 0;
}

int Schedulers::getAllScheduleWorkCount() const
{
    int count = 0;
    // Includes ended works that still wait for their removal.
    for (const auto& [type, scheduler] : m_scheduler)
        count += scheduler->GetScheduleWorkCount();
    return count;
}

void Schedulers::EndScheduleWork(KLib::IntKey type, int workKey)
{
    if (const auto scheduler = GetScheduler(type))
        scheduler->EndScheduleWork(workKey);
}

void Schedulers::RemoveScheduleWork(KLib::IntKey type, int workKey)
{
    if (const auto scheduler = GetScheduler(type))
        scheduler->RemoveScheduleWork(workKey);
}

void Schedulers::SetSpeed(KLib::IntKey type, float speed)
{
    if (const auto scheduler = GetScheduler(type)) {
        // Sets the works that exist now; one created later starts with its own default.
        for (const auto& [key, work] : scheduler->works()) {
            Console::trace("{0}", key);
            work->SetSpeed(speed);
        }
    }
}

void Schedulers::SetSpeed(KLib::IntKey type, int workKey, float speed)
{
    if (const auto work = GetScheduleWork(type, workKey))
        work->SetSpeed(speed);
}

void Schedulers::SetPause(bool pause, KLib::IntKey type)
{
    // An ended work keeps the pause state it had.
    if (const auto scheduler = GetScheduler(type))
        for (const auto& [key, work] : scheduler->works())
            if (!work->IsEnd())
                work->SetPause(pause);
}

void Schedulers::SetPauseAll(bool pause)
{
    for (const auto& [type, scheduler] : m_scheduler)
        SetPause(pause, type);
}

void Schedulers::SyncAllSchedulerWorks()
{
    for (const auto& scheduler : m_scheduler.values())
        scheduler->SyncScheduleWorks();
}

void Schedulers::SyncSchedulerWorks(KLib::IntKey type, std::optional<DateTime> syncTime)
{
    if (const auto scheduler = GetScheduler(type))
        scheduler->SyncScheduleWorks(syncTime);
}

// A looping work that started at 10:00 with a ten-minute interval, synced to 10:25, reports 2
// intervals. Its start is unchanged, so a repeated call reports them again until SyncScheduleTime
// re-bases it.
void Schedulers::SyncScheduleWork(KLib::IntKey type, int workKey, std::optional<DateTime> syncTime)
{
    if (const auto work = GetScheduleWork(type, workKey))
        work->SyncWork(syncTime);
}

void Schedulers::SyncAllSchedulerTimes()
{
    for (const auto& [type, scheduler] : m_scheduler)
        scheduler->SyncScheduleTimes();
}

void Schedulers::SyncSchedulerTimes(KLib::IntKey type, std::optional<DateTime> syncTime)
{
    if (const auto scheduler = GetScheduler(type))
        scheduler->SyncScheduleTimes(syncTime);
}

void Schedulers::SyncScheduleTime(KLib::IntKey type, int workKey, std::optional<DateTime> syncTime)
{
    if (const auto work = GetScheduleWork(type, workKey))
        work->SyncTime(syncTime.value_or(work->StartTime()));
}

Routine Schedulers::CoUpdate()
{
    for (;;) {
        // Reach callbacks run inside this walk, and a creation for a new type would insert into
        // the map being walked.
        m_isUpdating = true;
        for (const auto& scheduler : m_scheduler.values())
            scheduler->Update();
        m_isUpdating = false;
        // The flag must be down by now, or each request would queue itself again. The exchange
        // empties the queue first, so no request runs twice.
        for (const Action& create : std::exchange(m_createCallback, {}))
            create();
        co_await nextFrame();
    }
}
