/*
 * Checks what depends on the date: the daily reserve, the login streak, the event map and the
 * cooldown of the free gold. Tests work out the span from the present to a chosen moment and let
 * it pass with the game in the background or closed. Many of them stop a minute before a boundary
 * and again just after it, so that an error of one day or one step shows.
 */
#include "engine/system/Clock.h"
#include "game/shell/helpers/TimeHelper.h"
#include "tests/game/support/UserTest.h"

namespace {

class CalendarTest : public UserTest {
protected:
    /// From now to that time of a day in January; the 5th is a Monday.
    static TimeSpan until(int day, int hour, int minute = 0)
    {
        return DateTime(2026, 1, day, hour, minute) - TimeHelper::now();
    }
    // The reset comes a number of minutes after midnight, which is read from the game's own table.
    static TimeSpan untilReset(int day)
    {
        return until(day, 0) +
               TimeSpan::fromMinutes(GameTableManager::instance().getCommonIntValue(eCommon::DailyReserveTime));
    }

    static UserDailyReserve& reserve() { return user().userDailyReserve(); }
    static UserContinuousLoginBait& streak() { return user().userContinuousLoginBait(); }
    static UserEventMap& event() { return user().userEventMap(); }

    const TimeSpan m_minute = TimeSpan::fromMinutes(1);
};

TEST_F(CalendarTest, AReserveIsReadyAtTheNextDailyReset)
{
    reserve().reserve();
    relaunch(untilReset(6) - m_minute);
    EXPECT_FALSE(reserve().isReserveDone());
    EXPECT_EQ(reserve().getNotifyTime(), TimeHelper::now() + m_minute);

    // One that is made just before the reset is ready at that same reset.
    reserve().reserve();
    away(m_minute);
    EXPECT_TRUE(reserve().isReserveDone());
    EXPECT_EQ(reserve().getNotifyTime(), std::nullopt);
    EXPECT_EQ(reserve().curTableId(), 3);
}

// `isLoginDone` is true while a login can be taken, and `doneLogin` makes it false until the next
// reset.
TEST_F(CalendarTest, TheStreakTakesSevenDaysAndThenLastsForGood)
{
    for (int day = 1; day <= 7; ++day) {
        ASSERT_TRUE(streak().isLoginDone());
        streak().doneLogin();
        EXPECT_FALSE(streak().isLoginDone()) << "with an empty or past reserve time, on day " << day;
        EXPECT_EQ(user().userStatus().eDefaultBaitSize(), eSizeType::None);
        // Days 1 and 2 thus run without a reserve time, and the later ones with a time that has
        // passed.
        if (day == 2)
            reserve().reserve();
        // A minute after the next reset: day 1 leads to the 6th, day 7 to the 12th. The bait size
        // is still None after the seventh login, so the reward shows after this last step.
        relaunch(untilReset(5 + day) + m_minute);
    }
    relaunch(TimeSpan::fromDays(30));
    streak().doneLogin();
    EXPECT_EQ(streak().day(), 7);
    // Choosing None now falls back to the size that the streak has earned.
    user().userStatus().setBaitSize(eSizeType::None);
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::Small);
}

TEST_F(CalendarTest, TheStreakBreaksTwoDaysAfterItWasDue)
{
    streak().doneLogin();
    // The login of the 5th is followed by one due at the reset of the 6th, so the streak holds
    // until the reset of the 8th.
    relaunch(untilReset(8) - m_minute);
    EXPECT_EQ(streak().day(), 1);
    relaunch(m_minute * 2);
    EXPECT_EQ(streak().day(), 0);
}

// Monday takes row 2 and Tuesday row 3. Row 2 runs for half an hour and the others for a minute,
// so the time left tells which row an event was started with.
class EventCalendarTest : public CalendarTest {
    void SetUp() override
    {
        defineTable("EventMap", R"([{"id":1,"eventTime":60},{"id":2,"eventTime":1800},{"id":3,"eventTime":60}])");
        CalendarTest::SetUp();
    }
};

TEST_F(EventCalendarTest, AnEventOutlivesMidnightAndARestart)
{
    away(until(5, 23, 50));
    event().startEvent();
    event().addFish(7);
    relaunch(until(6, 0, 10));
    EXPECT_TRUE(event().isEventing());
    // From 23:50 the event runs until 0:20. While it runs it keeps Monday's row, count and fish,
    // although it is Tuesday.
    EXPECT_EQ(event().getRemainTime(), "0:10:00");
    runFrames(2);
    EXPECT_EQ(std::tuple(event().admissionEventMapId(), event().admissionCount()), std::tuple(2, 1));
    EXPECT_TRUE(event().containsFish(7));

    away(until(6, 0, 21));
    runFrames(2);
    EXPECT_FALSE(event().isEventing());
    EXPECT_EQ(event().getRemainTime(), "00:00:00");
    EXPECT_EQ(std::tuple(event().admissionEventMapId(), event().admissionCount()), std::tuple(3, 0));
    EXPECT_FALSE(event().containsFish(7));
}

TEST_F(EventCalendarTest, AdmissionsCountForOneDate)
{
    event().startEvent();
    relaunch(until(5, 20));
    EXPECT_FALSE(event().isEventing());
    EXPECT_EQ(event().admissionCount(), 1);

    // The same weekday a week later has the same row, but the count starts again, as it belongs to
    // the date.
    away(TimeSpan::fromDays(7));
    runFrames();
    EXPECT_EQ(std::tuple(event().admissionEventMapId(), event().admissionCount()), std::tuple(2, 0));

    // The 14th is a Wednesday, which would need a row 4.
    relaunch(until(14, 12));
    EXPECT_EQ(event().admissionEventMapId(), 1) << "a day without a row takes row 1";
}

TEST_F(CalendarTest, TheFreeGoldCoolsDownWhileTheGameIsClosed)
{
    // The interval has to be longer than five seconds, or the first relaunch would go back in
    // time.
    const TimeSpan interval = TimeSpan::fromSeconds(rowOf<AdsSystemRow>(2).intervalTime);
    scheduler().CreateScheduler(eScheduler::AdsShop, 2, TimeHelper::now(), interval);
    scheduler().saveShopScheduler();

    relaunch(interval - TimeSpan::fromSeconds(5));
    runFrames();
    // The tolerance leaves room for the frame that was just run.
    EXPECT_NEAR(scheduler().GetScheduleWork(eScheduler::AdsShop, 2)->RemainingTime().totalSeconds(), 5, 0.1);
    relaunch(m_minute);
    runFrames();
    EXPECT_FALSE(scheduler().GetScheduleWork(eScheduler::AdsShop, 2));
}

} // namespace
