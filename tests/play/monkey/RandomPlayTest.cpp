/*
 * Lets the monkey loose on saves of different progress and turns whatever it throws into a test
 * failure. Each run writes a save into its own folder, starts a game on it, and alternates random
 * play with a return to casting. A short suite covers each progress once, a long one many seeds.
 */
#include "tests/play/monkey/Monkey.h"
#include "tests/play/monkey/Saves.h"
#include "tests/support/EngineTest.h"

#include <fmt/ranges.h>

namespace {

/// Bouts of random play from a save, each of which must end with a whole cast. Gives what was seen on the way.
std::set<std::string> playFrom(Progress progress, std::uint64_t seed, int bouts, double secondsEach)
{
    // Printed first, as a crash prints nothing.
    fmt::print("Seed {} from a {} save\n", seed, nameOf(progress));
    std::fflush(stdout);

    // Declared before the game, so it is destroyed after it.
    const TempFolder folder;
    writeSaves(folder.path(), progress, seed);
    Driver game(quietGame(folder.path(), seed));
    Monkey monkey(game, seed);
    // A generator of its own, so that drawing whims does not shift the monkey's draws.
    engine::Random whims(~seed);
    try {
        for (int bout = 0; bout < bouts; ++bout) {
            monkey.play(secondsEach, static_cast<Monkey::Whim>(whims.range(0, static_cast<int>(Monkey::Whim::Count))));
            monkey.getBackToCasting();
        }
        // Quitting first lets errors logged on the way out count too.
        game.quit();
        EXPECT_THAT(game.errors(), testing::IsEmpty());
    } catch (const std::exception& fault) {
        // Does not end the test, so the summary below is still printed.
        ADD_FAILURE() << "From a " << nameOf(progress) << " save: " << fault.what();
    }

    const Watchdog& watchdog = monkey.watchdog();
    fmt::print("Played {:.0f} s: {} casts, {} catches, {} purchases. Saw {}\n", game.playedSeconds(), watchdog.casts(),
               watchdog.catches(), watchdog.purchases(), fmt::join(watchdog.seen(), " "));
    return watchdog.seen();
}

class RandomPlayTest : public testing::TestWithParam<Progress> {};

TEST_P(RandomPlayTest, AFewMinutesBreakNothing)
{
    playFrom(GetParam(), firstSeed(), 2, 60);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlayTest, testing::Values(Progress::New, Progress::Middle, Progress::Finished),
                         [](const auto& test) { return nameOf(test.param); });

class LongRandomPlayTest : public testing::TestWithParam<int> {};

TEST_P(LongRandomPlayTest, HalfAnHourBreaksNothing)
{
    std::set<std::string> seen;
    // No two runs share a seed: from a first seed of 1, parameter 0 uses 1 to 3, parameter 1 uses
    // 4 to 6. Three saves of 4 bouts at 150 s make 1800 s.
    for (const Progress progress : {Progress::New, Progress::Middle, Progress::Finished})
        seen.merge(playFrom(progress, firstSeed() + 3 * GetParam() + static_cast<int>(progress), 4, 150));
    // A monkey that no longer gets about would pass everything.
    EXPECT_GE(seen.size(), 20u) << "scenes and windows";
}

INSTANTIATE_TEST_SUITE_P(, LongRandomPlayTest, testing::Range(0, 40));

} // namespace
