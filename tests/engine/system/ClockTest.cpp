/*
 * Checks the calendar types and the clock that keeps time across starts. The clock tests use a
 * manual time source, whose running time, system time and boot are moved separately, and
 * preferences in a temporary folder, which carry the clock's anchor from one start to the next. A
 * start is played by building new Preferences and a new Clock on the same folder, after the
 * earlier ones have gone out of scope.
 */
#include "engine/system/Clock.h"

#include "engine/system/Preferences.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const DateTime Start(2026, 1, 5, 9);
const TimeSpan Hour = TimeSpan::fromHours(1);

TEST(DateTime, KnowsTheCalendar)
{
    // Ticks are 100 nanoseconds counted from the year 1: 719,162 days of 864,000,000,000 ticks
    // each.
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(Start.dayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 59, 59).addSeconds(1).toString(), "02/29/2024 00:00:00");
    EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(Start.toString("MMM dd, yyyy(H:mm:ss)"), "Jan 05, 2026(9:00:00)");
    // Results beyond the calendar stop at its ends instead of overflowing.
    EXPECT_EQ(Start.addDays(1e300).toString(), "12/31/9999 23:59:59");
    EXPECT_EQ(Start.addDays(-1e300).toString(), "01/01/0001 00:00:00");
    // A sixtieth of a second is 16.67 milliseconds and is rounded to 17 whole ones.
    EXPECT_EQ(TimeSpan::fromSeconds(1.0 / 60).ticks(), 17 * TimeSpan::TicksPerMillisecond);
}

TEST(DateTime, ParsesSavedTimesAndNothingElse)
{
    // Slashed dates put the month first. Spaces around the text and missing seconds are accepted.
    for (const char* text : {"01/05/2026 09:00:00", " 1/5/2026 9:00 ", "2026-01-05 09:00:00", "2026-01-05T09:00:00"})
        EXPECT_EQ(DateTime::tryParse(text), Start) << text;
    // A month of 13 is refused, not read as a day, and an hour needs its minutes.
    for (const char* text : {"", "soon", "n/n/n", "02/30/2026", "13/01/2026", "01/05/2026 24:00:00", "01/05/0000",
                             "01/05/2026 09:00:00:00", "01/05/99999999999", "01/05/2026 09"})
        EXPECT_FALSE(DateTime::tryParse(text)) << text;
}

class ClockTest : public testing::Test {
protected:
    // The first call in an empty folder also leaves an anchor there for later starts.
    DateTime timeAtNextStart()
    {
        Preferences preferences(m_folder.path());
        return Clock(m_source, preferences).now();
    }

    TempFolder m_folder;
    ManualTimeSource m_source{Start};
};

TEST_F(ClockTest, WithinOneBootOnlyRealTimeCounts)
{
    {
        Preferences preferences(m_folder.path());
        Clock clock(m_source, preferences);
        clock.pause();
        m_source.advance(Hour);
        // A changed system time moves deviceNow() but not now(), which counts the hour that really
        // passed.
        m_source.setSystemTime(Start.addDays(30));
        clock.resume();
        EXPECT_EQ(clock.now(), Start + Hour);
        EXPECT_EQ(clock.deviceNow(), Start.addDays(30));
    }
    // This hour passes with no clock alive, yet it counts because the boot is the same.
    m_source.advance(Hour);
    EXPECT_EQ(timeAtNextStart(), Start + Hour * 2);
}

TEST_F(ClockTest, AnAnchorBeyondTheCalendarIsIgnored)
{
    timeAtNextStart();
    // Bit 62 alone is about 4.6e18 ticks, past the end of the year 9999 at about 3.2e18, and the
    // sum still fits a positive 64-bit number.
    Preferences(m_folder.path()).setLong("Clock.Time", Start.ticks() | std::int64_t{1} << 62);
    EXPECT_EQ(timeAtNextStart(), Start);
}

TEST_F(ClockTest, AfterARebootItTakesTheSystemClockButNeverStepsBack)
{
    timeAtNextStart();
    m_source.reboot();
    m_source.setSystemTime(Start.addDays(2));
    {
        Preferences preferences(m_folder.path());
        Clock clock(m_source, preferences);
        EXPECT_EQ(clock.now(), Start.addDays(2));
        // Writes out what the start has changed, so that hasChanges() below tells about the update
        // alone.
        preferences.commit();

        m_source.advance(Hour);
        clock.update();
        EXPECT_FALSE(preferences.hasChanges()) << "an idle frame writes nothing";
        preferences.setString("Record", clock.now().toString());
        // Once something else is to be saved, the clock saves its time as well. That is why the
        // hour survives the next reboot.
        clock.update();
    }
    m_source.reboot();
    m_source.setSystemTime(Start);
    // The system clock now lies before the saved time, so the saved time wins.
    EXPECT_EQ(timeAtNextStart(), Start.addDays(2) + Hour);
}

TEST(SystemTimeSource, ReadsTheMachinesClocks)
{
    const SystemTimeSource source;
    const TimeSpan zoneOffset = source.systemTime() - DateTime(1970, 1, 1).addSeconds(std::time(nullptr));
    // The system time is local and the other UTC; zones differ from UTC by at most 14 hours.
    EXPECT_LT(std::abs(zoneOffset.totalHours()), 15);
    EXPECT_GT(source.bootTime(), TimeSpan());
    // The length of a UUID written with its hyphens.
    EXPECT_EQ(source.bootId().size(), 36u);
}

} // namespace
} // namespace engine
