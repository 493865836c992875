#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed duration in ticks of 100 ns. The `from...` makers round to whole milliseconds.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}

    /// Not-a-number gives zero, and anything longer than the calendar is cut to its length.
    static TimeSpan fromMilliseconds(double milliseconds);
    static TimeSpan fromSeconds(double seconds) { return fromMilliseconds(seconds * 1000); }
    static TimeSpan fromMinutes(double minutes) { return fromSeconds(minutes * 60); }
    static TimeSpan fromHours(double hours) { return fromMinutes(hours * 60); }
    static TimeSpan fromDays(double days) { return fromHours(days * 24); }

    constexpr std::int64_t ticks() const { return m_ticks; }

    // The components, which all carry the sign of the whole.
    constexpr int days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    constexpr int hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

    constexpr double totalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string toString() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr TimeSpan operator*(std::int64_t factor) const { return TimeSpan(m_ticks * factor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    std::int64_t m_ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A Gregorian date and time without a zone, in ticks of 100 ns since the start of the year 1. Arithmetic stops at
/// the ends of the calendar (the years 1 and 9999), so a wild value from a save cannot overflow.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : m_ticks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks) {}
    /// Throws std::out_of_range when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "MM/dd/yyyy" or "yyyy-MM-dd", optionally followed by "HH:mm" or "HH:mm:ss".
    static std::optional<DateTime> tryParse(std::string_view text);
    /// As tryParse, but throws FormatError.
    static DateTime parse(std::string_view text);

    constexpr std::int64_t ticks() const { return m_ticks; }
    int year() const;
    int month() const;
    int day() const;
    int dayOfYear() const;
    constexpr int hour() const { return timeOfDay().hours(); }
    constexpr int minute() const { return timeOfDay().minutes(); }
    constexpr int second() const { return timeOfDay().seconds(); }
    constexpr int millisecond() const { return timeOfDay().milliseconds(); }
    constexpr DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    constexpr TimeSpan timeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime date() const { return *this - timeOfDay(); }

    DateTime addMilliseconds(double value) const { return *this + TimeSpan::fromMilliseconds(value); }
    DateTime addSeconds(double value) const { return *this + TimeSpan::fromSeconds(value); }
    DateTime addMinutes(double value) const { return *this + TimeSpan::fromMinutes(value); }
    DateTime addHours(double value) const { return *this + TimeSpan::fromHours(value); }
    DateTime addDays(double value) const { return *this + TimeSpan::fromDays(value); }

    /// Fills in yyyy, yy, MMM, MM, M, dd, d, HH, H, mm, m, ss and s. The default is the form that saves hold.
    std::string toString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_ticks + span.ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(m_ticks - span.ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    std::int64_t m_ticks = 0;
};

} // namespace engine
