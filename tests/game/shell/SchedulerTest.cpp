/*
 * Checks how timed works count frames, loop, pause and catch up after a gap. The fixture
 * initializes the manager and runs one frame before each test; start creates a work of type 0
 * whose callback records the number it is given in m_calls, so calls can be compared in order.
 */
#include "engine/system/Clock.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "tests/support/EngineTest.h"

namespace {

class SchedulerTest : public EngineTest {
protected:
    SchedulerTest()
    {
        works().Initialize();
        runFrames();
    }

    static GameSchedulerManager& works() { return GameSchedulerManager::instance(); }
    static TimeSpan seconds(double count) { return TimeSpan::fromSeconds(count); }

    std::shared_ptr<ScheduleWork> start(int key, double interval, bool loop = false)
    {
        works().CreateScheduler(
            0, key, TimeHelper::now(), seconds(interval), [this](int count) { m_calls.push_back(count); }, loop);
        return works().GetScheduleWork(0, key);
    }

    std::vector<int> m_calls;
};

TEST_F(SchedulerTest, AWorkCountsWholeMillisecondsAndLingersAFrame)
{
    const auto work = start(1, 10);
    // A key already in use returns the existing work, and the new interval of 99 is ignored.
    EXPECT_EQ(start(1, 99), work);
    runFrames(588);
    // Each frame of about 16.7 ms counts as 17, so 588 frames make 9996 ms and leave 4. The next
    // frame ends the work.
    EXPECT_EQ(work->RemainingTime(), TimeSpan::fromMilliseconds(10'000 - 588 * 17));
    EXPECT_TRUE(m_calls.empty());

    runFrames();
    EXPECT_EQ(m_calls, std::vector{1});
    EXPECT_TRUE(works().GetScheduleWork(0, 1)->IsEnd());
    runFrames();
    EXPECT_FALSE(works().GetScheduleWork(0, 1));
}

TEST_F(SchedulerTest, AStallCountsAFifthOfASecondAndALoopKeepsItsOvershoot)
{
    const auto work = start(1, 0.3, true);
    // Each 2-second frame counts as 0.2 s. Two make 0.4, which fires once and carries 0.1 over;
    // the third reaches 0.3 and fires again.
    runFrames(2, 2);
    EXPECT_EQ(work->StartTime(), TimeHelper::now());
    runFrames(1, 2);
    EXPECT_EQ(m_calls, (std::vector{1, 1}));

    works().SetPause(true, 0);
    runFrames(10, 2);
    works().SetPauseAll(false);
    works().SetSpeed(0, 0.5f);
    // At half speed the frame adds 0.1 of 0.3 s, a third; the paused frames added nothing.
    runFrames(1, 2);
    EXPECT_FLOAT_EQ(work->Evaluate(), 1 / 3.f);
}

TEST_F(SchedulerTest, WorksMadeInACallbackBeginWithTheNextFrame)
{
    works().CreateScheduler(0, 1, TimeHelper::now(), {}, [](int) {
        for (int key : {1, 2})
            works().CreateScheduler(5, key, TimeHelper::now(), seconds(1));
        // The error is reported, but works created before it remain.
        throw std::runtime_error("a faulty owner");
    });
    runFrames();
    EXPECT_TRUE(takeError("a faulty owner"));
    ASSERT_EQ(works().GetScheduleWorkCount(5), 2);
    EXPECT_EQ(works().GetScheduleWork(5, 2)->Evaluate(), 0);
    runFrames();
    EXPECT_GT(works().GetScheduleWork(5, 2)->Evaluate(), 0);
}

TEST_F(SchedulerTest, CatchingUpCallsBackAndRebasingDoesNot)
{
    const auto once = start(1, 10);
    const auto loop = start(2, 10, true);
    const auto slow = start(3, 100);
    timeSource().advance(seconds(25));

    works().SyncAllSchedulerWorks();
    works().SyncAllSchedulerTimes();
    runFrames(1, 0.1f);

    // The 2 is the number of whole 10 s intervals in 25 s. The loop keeps the other 5 s, and the
    // last frame makes it 5.1.
    EXPECT_EQ(m_calls, (std::vector{2, 2}));
    EXPECT_TRUE(once->IsEnd());
    EXPECT_EQ(loop->ElapsedTime(), seconds(5.1));
    EXPECT_EQ(slow->ElapsedTime(), seconds(25.1));

    // A start time in the future is pulled back to now.
    slow->SyncTime(TimeHelper::now().addDays(1));
    EXPECT_EQ(slow->StartTime(), TimeHelper::now());
}

} // namespace
