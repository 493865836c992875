/*
 * Keeps the time as an offset from the boot clock, m_timeAtBoot, so that a change of the system
 * clock does not move it. The constructor rebuilds the offset from three preference entries, and
 * saveAnchor writes them: the time, the boot clock's reading at that time and the id of the boot.
 * The three have meaning only as a set, since the boot clock can bridge the gap to the saved time
 * only within one boot.
 */
#include "engine/system/Clock.h"

#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/Preferences.h"

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

constexpr std::string_view TimeKey = "Clock.Time";
constexpr std::string_view BootTimeKey = "Clock.BootTime";
constexpr std::string_view BootIdKey = "Clock.BootId";

TimeSpan readClock(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return TimeSpan(time.tv_sec * TimeSpan::TicksPerSecond + time.tv_nsec / 100);
}

} // namespace

DateTime SystemTimeSource::systemTime() const
{
    const TimeSpan sinceEpoch = readClock(CLOCK_REALTIME);
    const std::time_t seconds = sinceEpoch.ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // A DateTime has no zone, so the offset from UTC is added into it: at UTC+2, tm_gmtoff is 7200
    // seconds.
    return DateTime(1970, 1, 1) + sinceEpoch + TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

TimeSpan SystemTimeSource::bootTime() const
{
    return readClock(CLOCK_BOOTTIME);
}

std::string SystemTimeSource::bootId() const
{
    return std::string(trim(readFile("/proc/sys/kernel/random/boot_id").value_or("")));
}

ManualTimeSource::ManualTimeSource(DateTime start) : m_systemTime(start), m_bootId(format("manual {0}", start.ticks()))
{
}

void ManualTimeSource::advance(TimeSpan span)
{
    m_systemTime += span;
    m_bootTime += span;
}

void ManualTimeSource::reboot()
{
    m_bootTime = {};
    m_bootId += '+';
}

Clock::Clock(const TimeSource& source, Preferences& preferences)
    : m_source(source), m_preferences(preferences), m_bootId(source.bootId())
{
    // A damaged anchor at the end of time would stop the clock there for good.
    const std::int64_t savedTicks = preferences.getLong(TimeKey);
    const DateTime savedTime(savedTicks < DateTime::MaxTicks ? savedTicks : 0);
    const TimeSpan savedBootTime(preferences.getLong(BootTimeKey, -1));
    const TimeSpan bootTime = source.bootTime();
    // An empty id must not count as a match, or two failed reads would pass for one boot. A
    // missing boot time reads as -1 and fails, as does one ahead of the boot clock.
    const bool isSameBoot = !m_bootId.empty() && preferences.getString(BootIdKey) == m_bootId &&
                            savedTime != DateTime() && savedBootTime >= TimeSpan() && savedBootTime <= bootTime;
    // Saved as 10:00:00 at boot time 50 s and opened at 80 s, the clock starts at 10:00:30.
    setNow(isSameBoot ? savedTime + (bootTime - savedBootTime) : std::max(savedTime, source.systemTime()));
}

void Clock::setNow(DateTime time)
{
    m_timeAtBoot = time - m_source.bootTime();
    saveAnchor();
}

void Clock::update()
{
    if (m_preferences.hasChanges())
        saveAnchor();
}

void Clock::saveAnchor()
{
    // Read once, so that both saved values describe the same instant.
    const TimeSpan bootTime = m_source.bootTime();
    m_preferences.setLong(TimeKey, (m_timeAtBoot + bootTime).ticks());
    m_preferences.setLong(BootTimeKey, bootTime.ticks());
    m_preferences.setString(BootIdKey, m_bootId);
}

} // namespace engine
