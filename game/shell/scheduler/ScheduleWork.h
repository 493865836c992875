#pragma once

#include "engine/system/DateTime.h"
#include "game/Prelude.h"

/// A timer in real time that calls its owner back. It advances with the frames, whatever the time scale; for the
/// time that the app was away, its owner first catches up (SyncWork) and then re-bases it (SyncTime).
class ScheduleWork {
public:
    /// Takes the number of intervals that were covered.
    using Callback = std::function<void(int)>;

    ScheduleWork(DateTime start, TimeSpan interval, Callback onReachWork, bool loop = false);

    /// An ended work stays in its scheduler until the next update.
    bool IsEnd() const { return m_isEnd; }
    void SetEnd(bool isEnd) { m_isEnd = isEnd; }
    bool IsLoop() const { return m_isLoop; }
    void SetLoop(bool isLoop) { m_isLoop = isLoop; }
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    bool Pause() const { return m_pause; }
    void SetPause(bool pause) { m_pause = pause; }

    DateTime StartTime() const { return m_startTime; }
    DateTime ReachTime() const { return m_startTime + m_intervalTime; }
    TimeSpan IntervalTime() const { return m_intervalTime; }
    // These three are as of the last update.
    TimeSpan ElapsedTime() const { return m_elapsedtime; }
    TimeSpan RemainingTime() const { return m_intervalTime - m_elapsedtime; }
    /// From 0 at the start to 1 (or a little more) at the reach time.
    float Evaluate() const;

    void Update();
    /// Runs again from now.
    void Reset();

    /// The whole intervals from the start to `syncTime`.
    int CalcSyncWork(DateTime syncTime) const;
    /// Calls back for those intervals (up to now by default), if there are any, and changes nothing.
    void SyncWork(std::optional<DateTime> syncTime = {}) const;
    /// Carries on as if it had run since `startTime`. A one-shot work that is overdue ends without calling back.
    void SyncTime(DateTime startTime);

    /// For onlookers: emitted after the owner's callback, with the same number.
    Signal<int> reached;

private:
    void Work(int count) const;
    int CalcWork() const;
    void LoopReset();

    Callback OnReachWork;
    bool m_isOnce = false;
    bool m_isEnd = false;
    bool m_isLoop;
    DateTime m_startTime;
    TimeSpan m_elapsedtime;
    TimeSpan m_intervalTime;
    float m_speed = 1;
    bool m_pause = false;
    TimeSpan m_accumulateDeltaTime;
};
