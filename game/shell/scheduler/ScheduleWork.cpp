/*
 * Counts time towards an interval and reports reaching it, first to OnReachWork and then to the
 * reached signal. Update adds up frame time while the game runs; the sync methods compare the
 * current time with m_startTime to cover time away. SyncWork must come before SyncTime, which
 * moves the start that SyncWork counts from.
 */
#include "game/shell/scheduler/ScheduleWork.h"

#include "game/shell/helpers/TimeHelper.h"

namespace {

constexpr float MaxStepSeconds = 0.2f;

int toCount(double intervals)
{
    return static_cast<int>(std::min<double>(intervals, std::numeric_limits<int>::max()));
}

} // namespace

ScheduleWork::ScheduleWork(DateTime start, TimeSpan interval, Callback onReachWork, bool loop)
    : OnReachWork(std::move(onReachWork)), m_isLoop(loop), m_startTime(start), m_intervalTime(interval)
{
}

float ScheduleWork::Evaluate() const
{
    if (m_elapsedtime <= TimeSpan())
        return 0;
    return m_intervalTime > TimeSpan()
               ? static_cast<float>(m_elapsedtime.totalSeconds() / m_intervalTime.totalSeconds())
               : 1;
}

void ScheduleWork::Update()
{
    if (m_pause || m_isOnce || m_isEnd)
        return;
    // A frame counts for at most 0.2 seconds before the speed is applied, so a stall of 3 seconds
    // adds only 0.2 at speed 1.
    m_accumulateDeltaTime += TimeSpan::fromSeconds(std::clamp(Time::unscaledDelta(), 0.f, MaxStepSeconds) * m_speed);
    m_elapsedtime = m_accumulateDeltaTime;
    if (m_accumulateDeltaTime < m_intervalTime)
        return;

    // Marked as ended before the callback runs, so a callback that calls Reset can start the work
    // again.
    if (!m_isLoop)
        m_isOnce = m_isEnd = true;
    log::guarded([this] { Work(CalcWork()); });
    if (!m_isEnd && m_accumulateDeltaTime >= m_intervalTime)
        LoopReset();
}

void ScheduleWork::Work(int count) const
{
    invokeIfSet(OnReachWork, count);
    reached.emit(count);
}

int ScheduleWork::CalcWork() const
{
    if (m_accumulateDeltaTime <= TimeSpan())
        return 0;
    if (m_intervalTime <= TimeSpan())
        return 1;
    return toCount(std::nearbyint(m_accumulateDeltaTime.totalSeconds() / m_intervalTime.totalSeconds()));
}

void ScheduleWork::LoopReset()
{
    // The surplus is kept: 10.15 seconds on a 10-second interval leave 0.15 for the next round.
    m_accumulateDeltaTime -= m_intervalTime;
    m_startTime = TimeHelper::now();
    m_elapsedtime = {};
}

void ScheduleWork::Reset()
{
    m_isOnce = m_isEnd = false;
    m_startTime = TimeHelper::now();
    m_elapsedtime = m_accumulateDeltaTime = {};
}

int ScheduleWork::CalcSyncWork(DateTime syncTime) const
{
    if (syncTime <= m_startTime)
        return 0;
    if (m_intervalTime <= TimeSpan())
        return 1;
    // Only whole intervals count: 25 seconds away on a 10-second interval give 2, and SyncTime
    // keeps the other 5.
    return toCount(static_cast<double>((syncTime - m_startTime).ticks() / m_intervalTime.ticks()));
}

void ScheduleWork::SyncWork(std::optional<DateTime> syncTime) const
{
    if (const int count = CalcSyncWork(syncTime.value_or(TimeHelper::now())); count > 0)
        Work(count);
}

void ScheduleWork::SyncTime(DateTime startTime)
{
    const DateTime now = TimeHelper::now();
    // A start in the future is pulled back to now, so the time passed is never negative.
    m_startTime = std::min(startTime, now);
    const TimeSpan passed = now - m_startTime;
    if (m_intervalTime > TimeSpan())
        m_accumulateDeltaTime = TimeSpan::fromSeconds(TimeSpan(passed.ticks() % m_intervalTime.ticks()).totalSeconds());
    if (passed >= m_intervalTime && !m_isLoop)
        m_isOnce = m_isEnd = true;
}
