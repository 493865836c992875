/*
 * Works out dates and waiting times, and splits and formats text. Functions with a `nowTime` count
 * from the caller's moment, while getWeekOfYear and isCoolTime read the device's clock themselves.
 * The short fsplit forms wrap their delimiter and pass it on to the list form, which does the
 * work.
 */
#include "klib/core/helper/SystemHelper.h"

#include "engine/app/Application.h"
#include "engine/system/Clock.h"
#include "services/Conditions.h"

namespace KLib {

bool SystemHelper::isInternetReachable()
{
    return services::isReachable();
}

float SystemHelper::getRemainSecondFromNow(std::string_view t, DateTime nowTime)
{
    // Negative once `t` has passed.
    return t.empty() ? 0 : static_cast<float>((DateTime::parse(t) - nowTime).totalSeconds());
}

DateTime SystemHelper::getDateTimeAfterNow(float second, DateTime nowTime)
{
    return nowTime.addSeconds(second);
}

int SystemHelper::getWeekOfYear()
{
    const DateTime today = Application::current().clock().deviceNow();
    const int daysBeforeNewYear = static_cast<int>(DateTime(today.year(), 1, 1).dayOfWeek());
    // With the 1st on a Wednesday, 3 days go before it: Saturday the 4th gives (3 + 3) / 7 + 1 =
    // 1, and Sunday the 5th (4 + 3) / 7 + 1 = 2.
    return (today.dayOfYear() - 1 + daysBeforeNewYear) / 7 + 1;
}

float SystemHelper::tickToMS(std::int64_t tick)
{
    return static_cast<float>(tick / TimeSpan::TicksPerMillisecond) / 1000;
}

bool SystemHelper::isCoolTime(std::int64_t tick)
{
    return Application::current().clock().deviceNow() <= DateTime(tick);
}

std::vector<std::string> SystemHelper::fsplit(std::string_view src, char delim)
{
    return fsplit(src, std::string_view(&delim, 1));
}

std::vector<std::string> SystemHelper::fsplit(std::string_view src, std::string_view delim)
{
    return fsplit(src, std::vector{delim});
}

std::vector<std::string> SystemHelper::fsplit(std::string_view src, const std::vector<std::string_view>& delims)
{
    // An empty delimiter would be found at 0 each time, and the loop would never end.
    const auto occurs = [&](std::string_view delim) { return !delim.empty() && src.find(delim) != src.npos; };
    std::vector<std::string> pieces;
    // With ";" listed before ",", the text "a,b;c" gives "a,b" and "c".
    for (auto delim = std::ranges::find_if(delims, occurs); delim != delims.end();
         delim = std::ranges::find_if(delims, occurs)) {
        const size_t end = src.find(*delim);
        pieces.emplace_back(src.substr(0, end));
        src.remove_prefix(end + delim->size());
    }
    pieces.emplace_back(src);
    return pieces;
}

std::string SystemHelper::toStr(const FormatArg& value, bool isDigit)
{
    return toText(value, isDigit ? "#,##0" : "");
}

} // namespace KLib
