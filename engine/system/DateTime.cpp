/*
 * Converts between tick counts, calendar fields and text. Fields become ticks in compose, which
 * the throwing constructor and tryParse share, so both accept the same dates; calendarDate goes
 * the other way for year, month and day. What toString writes by default, tryParse can read back.
 */
#include "engine/system/DateTime.h"

#include "engine/system/Format.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day calendarDate(DateTime time)
{
    // The division drops the time of day. Ticks are never negative, so truncating always lands on
    // the day that holds the time.
    return FirstDay + chrono::days(time.ticks() / TimeSpan::TicksPerDay);
}

std::optional<DateTime> compose(int year, int month, int day, int hour, int minute, int second)
{
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges are checked as plain ints first, because chrono's month and day hold only small
    // values and could turn a wild number into a valid one.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches what the ranges let through, such as February 30, or February 29 outside a leap
    // year.
    if (!date.ok())
        return std::nullopt;
    return DateTime((chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay +
                    (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond);
}

} // namespace

TimeSpan TimeSpan::fromMilliseconds(double milliseconds)
{
    if (std::isnan(milliseconds))
        return {};
    // Clamping before the rounding keeps the product within 64 bits, even for infinity. NaN has to
    // be gone by then, since clamp would pass it on.
    constexpr double Longest = DateTime::MaxTicks / TicksPerMillisecond;
    return TimeSpan(std::llround(std::clamp(milliseconds, -Longest, Longest)) * TicksPerMillisecond);
}

std::string TimeSpan::toString() const
{
    // Every component carries the sign, so the text is built from the positive span: -90 s gives
    // "-00:01:30".
    if (m_ticks < 0)
        return "-" + (-*this).toString();
    std::string text = days() != 0 ? format("{0}.", days()) : "";
    text += format("{0:D2}:{1:D2}:{2:D2}", hours(), minutes(), seconds());
    // A second has 10,000,000 ticks, hence seven digits: 1.5 s ends in ".5000000".
    if (const std::int64_t fraction = m_ticks % TicksPerSecond)
        text += format(".{0:D7}", fraction);
    return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto time = compose(year, month, day, hour, minute, second);
    if (!time)
        throw std::out_of_range(
            format("No such time: {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second));
    *this = *time;
}

std::optional<DateTime> DateTime::tryParse(std::string_view text)
{
    // Splits the text into its numbers and its shape, in which each number is an 'n'.
    std::array<int, 6> numbers{};
    std::size_t count = 0;
    std::string shape;
    for (text = trim(text); !text.empty();) {
        const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
        // At most four digits means that parseInt below cannot overflow, and a seventh number
        // would not fit the array. A literal 'n' is refused because it would look like a number in
        // the shape.
        if (digits > 4 || (digits > 0 && count == numbers.size()) || text.front() == 'n')
            return std::nullopt;
        if (digits > 0)
            numbers[count++] = *parseInt(text.substr(0, digits));
        // A 'T' counts as a blank, so "2026-01-05T09:30" has the shape "n-n-n n:n". Its numbers
        // are 2026, 1, 5, 9 and 30, and the absent seconds stay 0.
        shape += digits > 0 ? 'n' : text.front() == 'T' ? ' ' : text.front();
        text.remove_prefix(std::max<std::size_t>(digits, 1));
    }

    const auto hasShape = [&](const std::string& date) {
        return shape == date || shape == date + " n:n" || shape == date + " n:n:n";
    };
    const auto [first, middle, last, hour, minute, second] = numbers;
    // Slashes put the month first and the year last; dashes put the year first.
    if (hasShape("n/n/n"))
        return compose(last, first, middle, hour, minute, second);
    if (hasShape("n-n-n"))
        return compose(first, middle, last, hour, minute, second);
    return std::nullopt;
}

DateTime DateTime::parse(std::string_view text)
{
    if (const auto time = tryParse(text))
        return *time;
    throw FormatError(format("\"{0}\" is not a date", text));
}

int DateTime::year() const
{
    return static_cast<int>(calendarDate(*this).year());
}

int DateTime::month() const
{
    return static_cast<int>(static_cast<unsigned>(calendarDate(*this).month()));
}

int DateTime::day() const
{
    return static_cast<int>(static_cast<unsigned>(calendarDate(*this).day()));
}

int DateTime::dayOfYear() const
{
    // January 1 is 0 days from itself but is day 1, so February 1 gives 31 + 1 = 32.
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

std::string DateTime::toString(std::string_view pattern) const
{
    static constexpr std::array MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string text;
    while (!pattern.empty()) {
        // A run is one character repeated, and its length chooses the form. When it fills the rest
        // of the pattern, the search finds nothing and substr takes everything.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        // The run becomes a number style of as many zeros: "MM" asks for "00", which turns 3 into
        // "03".
        const auto padded = [&](int value) { return toText(value, std::string(run.size(), '0')); };
        switch (run.front()) {
        case 'y': text += padded(run.size() <= 2 ? year() % 100 : year()); break;
        case 'M': text += run.size() >= 3 ? MonthNames[month() - 1] : padded(month()); break;
        case 'd': text += padded(day()); break;
        case 'H': text += padded(hour()); break;
        case 'm': text += padded(minute()); break;
        case 's': text += padded(second()); break;
        // Separators, and letters without a meaning here, are copied as they are.
        default: text += run;
        }
        pattern.remove_prefix(run.size());
    }
    return text;
}

} // namespace engine
