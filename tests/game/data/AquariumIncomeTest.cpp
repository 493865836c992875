/*
 * Checks the gold that fish earn into an aquarium's safe while the game runs, is paused, is in the
 * background or is closed. The fixture replaces the fish and aquarium tables with small ones and
 * puts fish 1 into aquarium 1. Tests then let time pass with `play`, `away` and `relaunch` and
 * compare the safe with the seconds that should have counted. Fish 1 can bring 3 * 60 = 180 in one
 * period, after which it earns nothing until it is fed.
 */
#include "engine/system/Clock.h"
#include "game/shell/helpers/TimeHelper.h"
#include "tests/game/support/UserTest.h"

namespace {

TimeSpan seconds(double count)
{
    return TimeSpan::fromSeconds(count);
}

/// Fish 1 earns 3 gold a second for a minute.
class AquariumIncomeTest : public UserTest {
protected:
    void SetUp() override
    {
        // Fish 2 earns enough to overrun the safe within seconds, and fish 3 has no income at all.
        defineTable("Fish",
                    R"([{"id":1,"collect":3,"collectTime":60},{"id":2,"collect":400,"collectTime":60},{"id":3}])");
        defineTable("Aquarium", R"([{"id":1,"defaultSlotIds":[1,2,3],"maxSafeGold":1000,"feedTime":120}])");
        UserTest::SetUp();
        aquarium().addFish(1, 1);
    }

    // Asks `user()` at each call, so that no reference is held across a relaunch.
    static UserAquarium& aquarium() { return user().userAquarium(); }
    static std::int64_t safe() { return aquarium().getSafeGold(1); }
    /// At 50 frames a second a frame is a whole number of milliseconds.
    void play(int count) { runFrames(count * 50, 0.02f); }
};

TEST_F(AquariumIncomeTest, AFishEarnsForItsPeriodAtAnyFrameRateAndTimeScale)
{
    Time::setScale(0);
    runSeconds(70);
    // The last ten of the 70 seconds add nothing, and the finished work has left the scheduler.
    EXPECT_EQ(safe(), 180);
    EXPECT_EQ(scheduler().getAllScheduleWorkCount(), 0);
}

TEST_F(AquariumIncomeTest, PausesAndRestartsNeitherLoseNorRepeatASecond)
{
    play(10);
    away(seconds(15));
    EXPECT_EQ(safe(), 3 * 25);
    relaunch(seconds(15));
    EXPECT_EQ(safe(), 3 * 40);
    // Half seconds have to be carried over: two of them make second 41, and an absence of no
    // length adds nothing.
    away({});
    away(seconds(0.5));
    away(seconds(0.5));
    EXPECT_EQ(safe(), 3 * 41);
    // Two days away pay just the 19 seconds left of the period.
    relaunch(TimeSpan::fromDays(2));
    play(5);
    relaunch(seconds(100));
    EXPECT_EQ(safe(), 3 * 60);
}

TEST_F(AquariumIncomeTest, ClosingAPausedGameKeepsTheTimeSpentPaused)
{
    play(10);
    app().setPaused(true);
    // The clock moves on with no frame run, and the game closes without being resumed.
    timeSource().advance(seconds(30));
    relaunch();
    EXPECT_EQ(safe(), 3 * 40);
}

TEST_F(AquariumIncomeTest, SettingTheSystemClockForwardEarnsNothing)
{
    // Moves the system time alone, whereas `advance` lets time pass. It is tried on the running
    // game and again during a relaunch.
    const auto cheat = [&] { timeSource().setSystemTime(timeSource().systemTime().addDays(1)); };
    user().userDailyReserve().reserve();
    cheat();
    away({});
    relaunch({}, cheat);
    EXPECT_EQ(safe(), 0);
    EXPECT_FALSE(user().userDailyReserve().isReserveDone());
}

TEST_F(AquariumIncomeTest, TheSafeIsCappedAndEmptiesIntoTheWallet)
{
    const std::int64_t gold = user().userCurrency().gold();
    aquarium().addFish(1, 2);
    // Both fish earn 403 a second, so the third second already passes 1000.
    away(seconds(30));
    EXPECT_EQ(safe(), 1000);
    aquarium().collectGold(1);
    // No time passes here, so gold in the safe could only be what collecting had failed to clear.
    relaunch();
    EXPECT_EQ(safe(), 0);
    EXPECT_EQ(user().userCurrency().gold(), gold + 1000);
}

TEST_F(AquariumIncomeTest, FeedingWorksInTheFrameInWhichTheIncomeEnded)
{
    // Stops in the frame where the work has ended but can still be found; once it is removed, the
    // lookup would yield nothing to call `IsEnd` on.
    ASSERT_TRUE(runUntil([] { return scheduler().GetScheduleWork(eScheduler::AquariumFishCollect, 1)->IsEnd(); }, 70));
    aquarium().reviveScheduler(1);
    play(30);
    EXPECT_EQ(safe(), 180 + 3 * 30);
    play(40);
    EXPECT_EQ(safe(), 2 * 180);

    // The feed lasts 120 seconds. Since the feeding 30 + 40 + 40 + 1 = 111 have passed, and the
    // next steps bring it to 122.
    relaunch(seconds(40));
    play(1);
    EXPECT_TRUE(scheduler().GetScheduleWork(eScheduler::AdsAquariumFeed, 1));
    away(seconds(10));
    play(1);
    EXPECT_FALSE(scheduler().GetScheduleWork(eScheduler::AdsAquariumFeed, 1));
}

TEST_F(AquariumIncomeTest, RemovingAFishPacksTheSlotsAndStopsItsIncome)
{
    aquarium().addFish(1, 3);
    aquarium().addFish(1, 1);
    EXPECT_FALSE(aquarium().canAddFish(1, 1));
    // The third fish gets a position of its own to show that it moves along to slot 2.
    aquarium().setSlotFishPos(1, 3, {4, 5, 6});

    aquarium().removeFish(1, 1);
    aquarium().addFish(1, 3);
    play(10);

    std::vector<std::pair<int, int>> fish;
    for (const auto& [id, slot] : aquarium().getSlots(1))
        if (slot.isAquired)
            fish.emplace_back(slot.fishId, slot.uid);
    // Pairs of fish and uid. The new fish gets uid 4, as the removed one's uid 1 is not given out
    // again.
    EXPECT_EQ(fish, (std::vector<std::pair<int, int>>{{3, 2}, {1, 3}, {3, 4}}));
    EXPECT_EQ(aquarium().getSlots(1).find(2)->fishPos, Vec3(4, 5, 6));
    // Ten seconds of the one fish 1 that is left; 60 would mean that the removed one still earned.
    EXPECT_EQ(safe(), 30);
}

} // namespace
