#pragma once

#include "engine/system/DateTime.h"

#include <string>

namespace engine {

class Preferences;

/// The machine's two clocks, behind an interface so that scripts and tests can supply their own.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Local time by the system clock, which the player can set.
    virtual DateTime systemTime() const = 0;
    /// Time since the machine started, including any time it spent suspended.
    virtual TimeSpan bootTime() const = 0;
    /// A text that differs from one start of the machine to the next.
    virtual std::string bootId() const = 0;
};

/// The clocks of the real machine.
class SystemTimeSource final : public TimeSource {
public:
    DateTime systemTime() const override;
    TimeSpan bootTime() const override;
    std::string bootId() const override;
};

/// Clocks that move only when told to.
class ManualTimeSource final : public TimeSource {
public:
    explicit ManualTimeSource(DateTime start = DateTime(2026, 1, 5, 9));

    DateTime systemTime() const override { return m_systemTime; }
    TimeSpan bootTime() const override { return m_bootTime; }
    std::string bootId() const override { return m_bootId; }

    /// Lets time pass: both clocks move.
    void advance(TimeSpan span);
    /// What a player does in the system settings: only the system clock moves.
    void setSystemTime(DateTime time) { m_systemTime = time; }
    void reboot();

private:
    DateTime m_systemTime;
    TimeSpan m_bootTime;
    std::string m_bootId;
};

/// The tamper-resistant clock that everything earned over real time is measured on. It counts time spent paused,
/// suspended and closed. Within one boot it follows the boot clock, whatever is done to the system clock; after a
/// reboot it takes the system clock, unless that would be a step back. Its anchor is kept in the preferences.
class Clock {
public:
    Clock(const TimeSource& source, Preferences& preferences);

    DateTime now() const { return m_timeAtBoot + m_source.bootTime(); }
    /// The system clock, for the few things that are meant to follow it.
    DateTime deviceNow() const { return m_source.systemTime(); }
    /// Sets the clock outright, even backwards. For development tools.
    void setNow(DateTime time);

    /// Call once a frame, before the preferences are committed. The anchor joins every commit that is due anyway,
    /// so no saved time is ever later than the anchor, and an idle frame writes nothing.
    void update();
    /// The clock runs on while the app is away; these only note how far it has come.
    void pause() { saveAnchor(); }
    void resume() { saveAnchor(); }

private:
    void saveAnchor();

    const TimeSource& m_source;
    Preferences& m_preferences;
    std::string m_bootId;
    DateTime m_timeAtBoot;
};

} // namespace engine
