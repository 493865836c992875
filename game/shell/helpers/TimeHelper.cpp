/*
 * Reads the application's clock, works out times relative to it and formats spans. The overloads
 * that take seconds pass through toSpan before they share the formatting of the others.
 */
#include "game/shell/helpers/TimeHelper.h"

#include "engine/app/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Format.h"

namespace {

TimeSpan toSpan(float seconds)
{
    // Negative, NaN and infinite values become an empty span before any conversion, so an expired
    // countdown reads "0:00".
    return std::isfinite(seconds) && seconds >= 1 ? TimeSpan::fromSeconds(seconds) : TimeSpan();
}

std::int64_t whole(double value)
{
    // Cuts towards zero: 1.9 hours count as 1, and the rest shows in the minutes.
    return static_cast<std::int64_t>(value);
}

} // namespace

DateTime TimeHelper::now()
{
    return Application::current().clock().now();
}

float TimeHelper::getRemainSecondFromNow(std::string_view time)
{
    const auto parsed = DateTime::tryParse(time);
    return parsed ? static_cast<float>((*parsed - now()).totalSeconds()) : 0;
}

DateTime TimeHelper::nextTimeOfDay(int minutes)
{
    const DateTime current = now();
    const DateTime today = current.date().addMinutes(minutes);
    // At 10:00, 660 minutes give 11:00 today and 540 give 09:00 tomorrow. A time that is exactly
    // now counts as today.
    return today >= current ? today : today.addDays(1);
}

std::string TimeHelper::timeSpan_DDHH(TimeSpan time)
{
    return time.days() >= 1 ? format("{0} D {1} H", time.days(), time.hours()) : format("{0} H", time.hours());
}

std::string TimeHelper::timeSpan_HHMMSS(TimeSpan time)
{
    // The total includes whole days, where hours() would start again at 24.
    return format("{0}:{1:D2}:{2:D2}", whole(time.totalHours()), time.minutes(), time.seconds());
}

std::string TimeHelper::timeSpan_HHMMSS(float timeSec)
{
    return timeSpan_HHMMSS(toSpan(timeSec));
}

std::string TimeHelper::timeSpan_HHMM(TimeSpan time)
{
    return format("{0}:{1:D2}", whole(time.totalHours()), time.minutes());
}

std::string TimeHelper::timeSpan_HHMM(float timeSec)
{
    return timeSpan_HHMM(toSpan(timeSec));
}

std::string TimeHelper::timeSpan_MMSS(TimeSpan time)
{
    return format("{0}:{1:D2}", whole(time.totalMinutes()), time.seconds());
}

std::string TimeHelper::timeSpan_MMSS(float timeSec)
{
    return timeSpan_MMSS(toSpan(timeSec));
}

std::string TimeHelper::timeSpan_MMSS_00(float timeSec)
{
    const TimeSpan time = toSpan(timeSec);
    // Pads the minutes too: 65 seconds give "01:05" here and "1:05" in timeSpan_MMSS.
    return format("{0:D2}:{1:D2}", whole(time.totalMinutes()), time.seconds());
}
