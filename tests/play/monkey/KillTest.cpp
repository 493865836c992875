// A stretch of random play is rehearsed in this process, which tells what the saves hold after each of its frames. Then
// other processes play the same stretch from the same saves, and each is killed somewhere within one chosen frame.

#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/Preferences.h"
#include "game/data/user/User.h"
#include "tests/play/monkey/Monkey.h"
#include "tests/play/monkey/Saves.h"
#include "tests/support/EngineTest.h"

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <ctime>

#include <spawn.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// The rehearsal and the victims must play for the same time and with the same whim, or their
// frames would not match.
constexpr double StretchSeconds = 60;
/// Makes a test play the victim's part.
constexpr const char* OrdersVariable = "LUREWICK_VICTIM";

// What a victim is told, passed as JSON in an environment variable.
struct Orders {
    std::string dataDir;
    int seed = 0;
    /// So many frames are finished before the fuse is lit.
    int frames = 0;
    // Counted from the end of the last finished frame. It must be above zero, since a timer set to
    // zero is not armed at all.
    std::int64_t fuseNanoseconds = 0;

    // Serves both writing and reading the JSON, so a field left out here would reach the victim
    // with its default value.
    void describe(Fields& fields)
    {
        fields("dataDir", dataDir);
        fields("seed", seed);
        fields("frames", frames);
        fields("fuseNanoseconds", fuseNanoseconds);
    }
};

// What the rehearsal learned of one frame. The first entry of the commits is the state before it,
// so more than one entry means that the frame changed the saves.
struct Frame {
    /// The records before the frame, and at each commit in it: a pause commits by itself.
    std::vector<std::shared_ptr<StoredRecords>> commits;
    bool hasPurchase = false;
    std::chrono::nanoseconds duration{};
};

// The frame at index n is the one that starts when n frames are finished, which is how the orders
// count them.
std::vector<Frame> rehearse(const fs::path& dataDir, int seed)
{
    Driver game(quietGame(dataDir, seed));
    Monkey monkey(game, seed);
    std::vector<Frame> frames(1);
    const auto noteCommit = [&] {
        auto& commits = frames.back().commits;
        StoredRecords records = storedRecords(game.app().preferences());
        // Records equal to the last ones are not noted again. A frame that starts with A, pauses
        // with B and ends with B holds just A and B.
        if (commits.empty() || records != *commits.back())
            commits.push_back(std::make_shared<StoredRecords>(std::move(records)));
    };
    Ref<Application> watched;
    int purchases = 0;
    auto start = std::chrono::steady_clock::now();
    monkey.afterEachFrame = [&] {
        frames.back().duration = std::chrono::steady_clock::now() - start;
        frames.back().hasPurchase = std::exchange(purchases, monkey.watchdog().purchases()) != purchases;
        noteCommit();
        // The next frame begins with the records that this one left, and the two share them.
        frames.push_back({.commits = {frames.back().commits.back()}});
        if (!watched) {
            watched = game.app();
            watched->pauseChanged.connect(watched, [&](bool) { noteCommit(); });
        }
        // Taken last, so that the time spent on noting the records does not count towards the next
        // frame.
        start = std::chrono::steady_clock::now();
    };
    noteCommit();
    monkey.play(StretchSeconds, Monkey::Whim::Shopping);
    // The last entry was opened after the final frame and never played.
    frames.pop_back();
    return frames;
}

// The same saves, seed and whim make the victim repeat the rehearsed frames up to the chosen one.
void playUntilKilled(const Orders& orders)
{
    Driver game(quietGame(orders.dataDir, orders.seed));
    Monkey monkey(game, orders.seed);
    int frames = 0;
    monkey.afterEachFrame = [&] {
        if (++frames == orders.frames) {
            sigevent event{};
            event.sigev_notify = SIGEV_SIGNAL;
            event.sigev_signo = SIGKILL;
            timer_t timer{};
            // The empty first part makes the timer fire once. The fuse is split into seconds and
            // the rest: 1,500,000,000 becomes 1 and 500,000,000.
            const itimerspec fuse{{}, {orders.fuseNanoseconds / 1'000'000'000, orders.fuseNanoseconds % 1'000'000'000}};
            if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &fuse, nullptr) != 0)
                throw std::runtime_error("The fuse did not light");
        }
        // A victim faster than its fuse waits here after the chosen frame, so that the kill never
        // falls in a later one. The loop is there because pause returns after a handled signal.
        while (frames > orders.frames)
            pause();
    };
    monkey.play(StretchSeconds, Monkey::Whim::Shopping);
}

/// Runs the current test in another process, and tells whether that was killed.
bool runVictim(const Orders& orders)
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = "/proc/self/exe", brief = "--gtest_brief=1";
    // The child runs this same test, which finds the orders in its environment and plays the
    // victim.
    std::string filter = format("--gtest_filter={0}.{1}", test.test_suite_name(), test.name());
    char* const arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    setenv(OrdersVariable, toJson(orders).c_str(), 1);
    pid_t victim = 0;
    const bool hasStarted = posix_spawn(&victim, arguments[0], nullptr, nullptr, arguments, environ) == 0;
    // Left set, it would make the next test in this process play the victim too.
    unsetenv(OrdersVariable);
    int status = 0;
    // A victim that ends by itself or dies of another signal does not count as killed.
    return hasStarted && waitpid(victim, &status, 0) == victim && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// By turns a frame with a purchase, a frame that saves, and any frame; the next kind where there is none.
int chooseFrame(const std::vector<Frame>& frames, int turn, Random& random)
{
    // Turn 4 gives kind 1, a frame that saves; if there is none, kind 2 takes any frame, which
    // ends the search.
    for (int kind = turn % 3;; ++kind) {
        std::vector<int> candidates;
        // Index 0 is left out because the victim lights its fuse at the end of a frame, so at
        // least one must come before.
        for (int index = 1; index < std::ssize(frames); ++index)
            if (kind == 0 ? frames[index].hasPurchase : kind == 2 || frames[index].commits.size() > 1)
                candidates.push_back(index);
        if (!candidates.empty())
            return candidates[random.range(0, std::ssize(candidates))];
    }
}

void killOftenAndStartAgain(Progress progress, int seed, int kills)
{
    if (const char* orders = std::getenv(OrdersVariable))
        return playUntilKilled(fromJson<Orders>(orders));

    const TempFolder saves, rehearsal;
    writeSaves(saves.path(), progress, seed);
    // The rehearsal changes its saves, so it plays on a copy, and so does each victim. The
    // originals stay as the common start.
    fs::copy(saves.path(), rehearsal.path(), fs::copy_options::recursive);
    const std::vector<Frame> frames = rehearse(rehearsal.path(), seed);

    Random random(seed);
    int inPurchases = 0, beforeCommits = 0, afterCommits = 0;
    for (int turn = 0; turn < kills; ++turn) {
        const TempFolder folder;
        fs::copy(saves.path(), folder.path(), fs::copy_options::recursive);
        const int index = chooseFrame(frames, turn, random);
        const Frame& frame = frames[index];
        // The fuse burns for a random part of the frame's rehearsed time, plus one so that it is
        // never zero: 16 ms and 0.25 give 4,000,001 ns.
        const Orders orders{folder.path(), seed, index, 1 + std::llround(frame.duration.count() * random.unit())};
        SCOPED_TRACE(toJson(orders));
        ASSERT_TRUE(runVictim(orders));

        Driver game(quietGame(folder.path(), seed));
        const StoredRecords found = storedRecords(game.app().preferences());
        // The records must match one noted state as a whole. A mixture, such as the gold of one
        // state and the goods of another, matches none.
        const auto commit = std::ranges::find_if(frame.commits, [&](const auto& it) { return *it == found; });
        EXPECT_NE(commit, frame.commits.end()) << "The records are neither as before the frame nor as after it";
        EXPECT_FALSE(fs::exists(folder.path() / "preferences.sqlite.damaged-1"));
        EXPECT_TRUE(game.waitFor([&] { return game.state().playState.has_value(); }, 30));
        EXPECT_THAT(game.errors(), testing::IsEmpty());

        inPurchases += frame.hasPurchase;
        if (frame.commits.size() > 1)
            ++(commit == frame.commits.begin() ? beforeCommits : afterCommits);
    }
    fmt::print("{} kills: {} in a purchase; in a frame that saves, {} before its commit and {} after\n", kills,
               inPurchases, beforeCommits, afterCommits);
}

TEST(KillTest, AKillLosesNothingAndHalvesNoPurchase)
{
    // Three kills give each kind of frame one turn.
    killOftenAndStartAgain(Progress::Finished, firstSeed(), 3);
}

class LongKillTest : public testing::TestWithParam<int> {};

TEST_P(LongKillTest, TenKillsLoseNothingAndHalveNoPurchase)
{
    // Of each four runs, one starts from new saves, one from the middle of the game and two from a
    // finished one.
    const Progress progress =
        std::array{Progress::New, Progress::Middle, Progress::Finished, Progress::Finished}[GetParam() % 4];
    killOftenAndStartAgain(progress, firstSeed() + GetParam(), 10);
}

INSTANTIATE_TEST_SUITE_P(, LongKillTest, testing::Range(0, 20));

} // namespace
