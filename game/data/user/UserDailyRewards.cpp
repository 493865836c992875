/*
 * Runs the rewards that depend on the clock: a reserved daily gift, a login streak and the shop's
 * free gold. Times are stored as text and compared with the present when asked. The streak borrows
 * the end time of a pending reserve, so both fall due together. The free gold has no state of its
 * own here; its start time is read from and restored to the scheduler.
 */
#include "game/data/user/UserDailyRewards.h"

#include "game/data/user/User.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"

namespace {

constexpr double StreakGraceHours = 48;
constexpr int FreeGoldKey = GameSchedulerManager::ShopFreeGoldKey;

DateTime nextDailyReset()
{
    return TimeHelper::nextTimeOfDay(GameTableManager::instance().getCommonIntValue(eCommon::DailyReserveTime));
}

/// The empty text in place of one that is no time.
std::string validTime(const TimeText& text)
{
    return text && DateTime::tryParse(*text) ? *text : "";
}

} // namespace

void UserDailyReserve::setGetReward(bool taken)
{
    m_isGetReward = taken;
    saveData();
}

void UserDailyReserve::setReserveEndTime(std::string time)
{
    m_reserveEndTime = std::move(time);
    saveData();
}

bool UserDailyReserve::isReserveDone() const
{
    const float remaining = TimeHelper::getRemainSecondFromNow(m_reserveEndTime);
    Console::trace("DailyReserve ReserveEndTime : {0}", m_reserveEndTime);
    Console::trace("DailyReserve RemainTime : {0}", remaining);
    return remaining <= 0;
}

// Does not check that the last gift was collected or is ready; that is up to the caller. An ended
// chain is left as it is.
void UserDailyReserve::reserve()
{
    if (m_curTableId <= 0)
        return;
    Console::debug("[Push Notification]");
    // Has to come before setReserveEndTime, whose save then writes the new gift and its time
    // together.
    m_curTableId = rowOf<DailyReserveRow>(m_curTableId).nextId;
    setReserveEndTime(nextDailyReset().toString());
}

// Gives a time only while a gift is still pending, so there is nothing to notify once it is ready
// or the chain has ended.
std::optional<DateTime> UserDailyReserve::getNotifyTime() const
{
    return m_curTableId > 0 && !isReserveDone() ? DateTime::tryParse(m_reserveEndTime) : std::nullopt;
}

void UserDailyReserve::load(const Data& data)
{
    // An id that the table lacks falls back to the first gift.
    m_curTableId = tryRowOf<DailyReserveRow>(data.curTableId) ? data.curTableId : 1;
    m_reserveEndTime = validTime(data.reserveEndTime);
    m_isGetReward = data.isGetReward;
}

void UserDailyReserve::store(Data& data) const
{
    data.curTableId = m_curTableId;
    data.reserveEndTime = m_reserveEndTime;
    data.isGetReward = m_isGetReward;
}

bool UserContinuousLoginBait::isLoginDone() const
{
    return TimeHelper::getRemainSecondFromNow(m_nextLoginTime) <= 0;
}

// Counts one day without asking isLoginDone, so the caller must do that first or the same day
// counts twice. A full streak is left alone.
void UserContinuousLoginBait::doneLogin()
{
    if (isGetReward())
        return;
    ++m_day;
    // Without a pending reserve the next day would count at once.
    const std::string& reserveEnd = User::instance().userDailyReserve().reserveEndTime();
    m_nextLoginTime = TimeHelper::getRemainSecondFromNow(reserveEnd) > 0 ? reserveEnd : nextDailyReset().toString();
    saveData();
}

void UserContinuousLoginBait::load(const Data& data)
{
    // Clamped first, because isGetReward below reads this day: a saved 9 becomes 7 and counts as a
    // finished streak.
    m_day = std::clamp(data.day, 0, m_rewardDay);
    m_nextLoginTime = validTime(data.nextLoginTime);
    const auto due = DateTime::tryParse(m_nextLoginTime);
    // The grace runs from the moment the next day fell due, not from the last login. Due on Monday
    // at 09:00, the streak survives until Wednesday at 09:00; at 10:00 it is 49 hours late and
    // starts over. A finished streak does not expire.
    if (!isGetReward() && due && (TimeHelper::now() - *due).totalHours() > StreakGraceHours) {
        m_day = 0;
        m_nextLoginTime.clear();
    }
}

void UserContinuousLoginBait::store(Data& data) const
{
    data.day = m_day;
    data.nextLoginTime = m_nextLoginTime;
}

void UserShopFreeGold::syncScheduler()
{
    GameSchedulerManager::instance().resumeWork(eScheduler::AdsShop, FreeGoldKey);
}

void UserShopFreeGold::load(const Data& data)
{
    if (const auto start = DateTime::tryParse(data.startTime.value_or(""))) {
        // The saved record has just the start; the length comes from the table, so a changed
        // interval also applies to a cool-down already under way.
        const TimeSpan interval = TimeSpan::fromSeconds(rowOf<AdsSystemRow>(FreeGoldKey).intervalTime);
        GameSchedulerManager::instance().CreateScheduler(eScheduler::AdsShop, FreeGoldKey, *start, interval);
        syncScheduler();
    }
}

void UserShopFreeGold::store(Data& data) const
{
    const auto work = GameSchedulerManager::instance().GetScheduleWork(eScheduler::AdsShop, FreeGoldKey);
    // Without a work there is no cool-down to keep, and the empty text makes `load` create none.
    data.startTime = work ? work->StartTime().toString() : "";
}
