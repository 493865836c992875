#pragma once

#include "engine/core/Random.h"
#include "klib/core/Console.h"
#include "klib/core/Prelude.h"

namespace KLib {

/// Odds and ends: reachability, shuffles, dates, units and splitting.
namespace SystemHelper {

/// No connection is attempted.
bool isInternetReachable();

using std::swap;

/// Swaps each position in turn with one drawn from the whole list.
void shuffle(auto& list)
{
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i)
        swap(list[i], list[Random::shared().range(0, count)]);
}

/// Throws on an empty list.
template <class T>
T pickRand(const std::vector<T>& list)
{
    return list.at(Random::shared().range(0, static_cast<int>(list.size())));
}

/// The `nameOf` of each member, by ascending value with the negative ones last.
template <class Enum>
std::vector<std::string> enumToStrings(std::vector<Enum> members)
{
    std::ranges::sort(members, {}, [](Enum member) { return static_cast<std::uint64_t>(member); });
    std::vector<std::string> names;
    for (const Enum member : members)
        names.push_back(toText(member));
    return names;
}

/// 0 for an empty `t`; throws FormatError when it is no date.
float getRemainSecondFromNow(std::string_view t, DateTime nowTime);
DateTime getDateTimeAfterNow(float second, DateTime nowTime);
/// Weeks begin on Sunday, and the first is the one with the 1st of January.
int getWeekOfYear();
/// In seconds, cut to whole milliseconds.
float tickToMS(std::int64_t tick);
/// Whether the device's clock has yet to pass that moment.
bool isCoolTime(std::int64_t tick);

constexpr int hourToSecond(int hour)
{
    return hour * 3600;
}

constexpr int secondToMinute(int second)
{
    return second / 60;
}

constexpr int minuteToHour(int minute)
{
    return minute / 60;
}

struct HoursMinutesSeconds {
    int h, m, s;
};

constexpr HoursMinutesSeconds secondToTime(int totalSecond)
{
    return {totalSecond / 3600, totalSecond / 60 % 60, totalSecond % 60};
}

/// Empty pieces are kept.
std::vector<std::string> fsplit(std::string_view src, char delim);
std::vector<std::string> fsplit(std::string_view src, std::string_view delim);
/// Each piece ends at the first of `delims`, in their order, that occurs anywhere in the rest: not at the nearest.
std::vector<std::string> fsplit(std::string_view src, const std::vector<std::string_view>& delims);

/// With `isDigit`, as a whole number with thousands separators.
std::string toStr(const FormatArg& value, bool isDigit);

/// Traces a map.
template <class Map>
requires requires(Map map)
{
    map.begin()->second;
}
void toStr(std::string_view title, const Map& dictionary)
{
    std::string text = format("{0} : ", title);
    for (const auto& [key, value] : dictionary)
        text += format("{0}, {1} / ", key, value);
    Console::trace(text);
}

/// Traces a list.
void toStr(std::string_view title, const auto& list, std::string_view seperator)
{
    std::string text = format("{0} : ", title);
    for (const auto& item : list)
        text += format("{1} {0} ", seperator, item);
    Console::trace(text);
}

} // namespace SystemHelper

} // namespace KLib
