/*
 * Checks the game services, analytics, notifications and the device through an application that
 * runs on a manual clock, so nothing waits in real time. Answers reach a callback in a later
 * frame, so the helpers send a request, run two frames and only then look at the result. Saved
 * games need a sign-in first, and a commit takes the handle that an open gave. Several tests also
 * read or write the stored files directly, to spoil them or to see what was kept.
 */
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "services/Analytics.h"
#include "services/Conditions.h"
#include "services/Device.h"
#include "services/GameServices.h"
#include "services/Notifications.h"
#include "services/Settings.h"
#include "tests/support/EngineTest.h"

#include <sys/stat.h>

namespace services {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class ServicesTest : public EngineTest {
protected:
    void signIn()
    {
        // The callback drops the answer; the two frames let it arrive before the test goes on.
        gameServices().signIn([](bool, const std::string&) {});
        runFrames(2);
    }

    /// Makes a request and gives its answer; nothing when it failed.
    template <class Result>
    std::optional<Result> await(const auto& request)
    {
        // The callback writes to this local by reference, so the answer must come within the two
        // frames below. A request with a longer delay needs a callback of its own. The result is
        // empty both for a failure and for no answer at all.
        std::optional<Result> answer;
        request(
            [&](bool succeeded, const Result& result) { answer = succeeded ? std::optional(result) : std::nullopt; });
        runFrames(2);
        return answer;
    }

    std::optional<SavedGame> open(const std::string& name = "Slot")
    {
        return await<SavedGame>([&](auto done) { gameServices().openSavedGame(name, done); });
    }

    // True when the commit was accepted. `playedTime` counts ticks of 100 ns, so the 50, 60 and 70
    // of the tests are a few microseconds and matter only in comparison.
    bool commit(const SavedGame& game, std::int64_t playedTime, const std::string& data)
    {
        return await<SavedGame>(
                   [&](auto done) { gameServices().commitSavedGame(game, TimeSpan(playedTime), "", data, done); })
            .has_value();
    }

    std::optional<std::string> read()
    {
        return await<std::string>([&](auto done) { gameServices().readSavedGame({"Slot"}, done); });
    }
};

TEST_F(ServicesTest, AnswersComeInALaterFrameAsTheBehaviourSays)
{
    std::vector<std::string> answers;
    const auto ask = [&](const std::string& name, Behaviour behaviour) {
        setBehaviour(Request::SignIn, behaviour);
        answerLater(Request::SignIn,
                    [&, name](bool succeeded) { answers.push_back(name + (succeeded ? " yes" : " no")); });
    };
    // Game time stands still from here on, so the answers below show that delays and time-outs do
    // not depend on it.
    Time::setScale(0);
    ask("late", {Behaviour::Succeed, 1});
    ask("stalled", {Behaviour::Stall});
    ask("failing", {Behaviour::Fail});
    // Not even the failing request may answer from within the call that makes it.
    EXPECT_THAT(answers, ElementsAre());
    // At 60 frames a second this is 0.83 s, too short for the late answer; the 600 frames that
    // follow bring it. The stalled request is still open after those 10.8 s and fails only once
    // the time-out has passed as well.
    runFrames(50);
    EXPECT_THAT(answers, ElementsAre("failing no"));
    runFrames(600);
    EXPECT_THAT(answers, ElementsAre("failing no", "late yes"));
    runSeconds(TimeOutSeconds);
    EXPECT_THAT(answers, ElementsAre("failing no", "late yes", "stalled no"));
}

TEST_F(ServicesTest, SavedGamesNeedASignInAndOutliveTheRun)
{
    // The length is given because the text holds a zero byte: without it the string would end
    // after the first five characters.
    const std::string bytes("line\n\0end", 9);
    EXPECT_FALSE(open());
    signIn();
    // Being signed in does not help a name that leads out of the folder.
    EXPECT_FALSE(open("../Slot"));
    EXPECT_EQ(open().value().playedTime, TimeSpan());
    EXPECT_TRUE(commit(*open(), 70, bytes));

    restart();
    signIn();
    EXPECT_EQ(open().value().playedTime, TimeSpan(70));
    EXPECT_EQ(read(), bytes);
    // The data was read a moment ago, yet an unreachable service must fail and not fall back on
    // it.
    setReachable(false);
    EXPECT_FALSE(read());
}

TEST_F(ServicesTest, OfTwoRivalCommitsTheLongerPlayedTimeWins)
{
    signIn();
    // All three commits use this one handle, so a handle that has gone stale is no reason for a
    // refusal. Only the time counts: 40 loses against the stored 50, and 60 then replaces it.
    const SavedGame opened = open().value();
    EXPECT_TRUE(commit(opened, 50, "other device"));
    EXPECT_FALSE(commit(opened, 40, "older"));
    EXPECT_EQ(read(), "other device");
    EXPECT_TRUE(commit(opened, 60, "newer"));
    EXPECT_EQ(read(), "newer");
}

/// Whatever lies in a saved game's place fails once, without waiting on it, and is kept under a name of its own.
TEST_F(ServicesTest, ADamagedSavedGameFailsOnceAndIsKept)
{
    namespace fs = std::filesystem;
    signIn();
    const std::string path = dataDir() / "cloud/Slot.save";
    commit(open().value(), 50, "all the data");
    // A good file to derive the damaged ones from: a header up to the first line break, then the
    // data.
    const std::string sound = readFile(path).value();
    // `bytes` and `target` are captured by value because the returned steps run in the loop below,
    // long after these helpers have returned.
    const auto write = [&](const std::string& bytes) { return [&, bytes] { writeFileAtomically(path, bytes); }; };
    const auto link = [&](const char* target) { return [&, target] { fs::create_symlink(target, path); }; };

    // The device links never end, and opening a pipe to read it blocks until a writer comes, so a
    // plain read of the path would hang. The file that is too large has 5 MiB of blanks added; a
    // few blanks are allowed at that place, so it is the size that must fail.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"cut short", write(sound.substr(0, sound.size() - 3))},
        {"a damaged header", write("{\"playedTime\":5" + sound.substr(sound.find('\n')))},
        {"a header nested deeply", write(std::string(100'000, '[') + sound.substr(sound.find('\n')))},
        {"too large", write(sound + std::string(5 << 20, ' '))},
        {"a link to /dev/zero", link("/dev/zero")},
        {"a link to /dev/urandom", link("/dev/urandom")},
        {"a link to nothing", link("/nonexistent")},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [&] { fs::create_directory(path); }},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [name, spoil] = cases[i];
        SCOPED_TRACE(name);
        // Clears what the round before left; fs::remove accepts that there may be nothing.
        fs::remove(path);
        spoil();
        // symlink_status looks at a link itself and not at its target, so the check below proves
        // that a link is kept as a link.
        const fs::file_status before = fs::symlink_status(path);
        const std::optional<std::string> bytes = readFile(path);

        // Nothing kept earlier is overwritten, so the number grows with each case: the first gives
        // .damaged-1, the ninth .damaged-9.
        const std::string aside = path + ".damaged-" + std::to_string(i + 1);
        std::optional<std::pair<bool, SavedGame>> answer;
        // `await` would drop the result of a failed request, but here the failure carries the name
        // under which the file was kept.
        gameServices().openSavedGame("Slot", [&](bool succeeded, const SavedGame& game) {
            answer = {succeeded, game};
        });
        runFrames(2);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->first);
        EXPECT_EQ(answer->second.keptAs, aside);
        EXPECT_EQ(fs::symlink_status(aside).type(), before.type());
        EXPECT_EQ(readFile(aside), bytes);
        // The place is empty now, so the second open succeeds with a new game of no played time.
        EXPECT_EQ(open().value().playedTime, TimeSpan());
    }
    EXPECT_TRUE(commit(open().value(), 60, "fresh"));
    EXPECT_EQ(read(), "fresh");
    EXPECT_EQ(readFile(path + ".damaged-1").value(), sound.substr(0, sound.size() - 3));
}

TEST_F(ServicesTest, ASavedGameWithBlanksAfterItsDataReadsAsItWas)
{
    signIn();
    commit(open().value(), 50, "all the data");
    const std::string path = dataDir() / "cloud/Slot.save";
    const std::string sound = readFile(path).value();
    // Blanks at the end neither spoil the file nor show up in the data, but the single "x" further
    // down makes the read fail.
    for (const char* blanks : {"\n", "\r\n", " \n\n\t"}) {
        writeFileAtomically(path, sound + blanks);
        EXPECT_EQ(open().value().playedTime, TimeSpan(50));
        EXPECT_EQ(read(), "all the data");
    }
    writeFileAtomically(path, sound + "x");
    EXPECT_FALSE(read());
}

TEST_F(ServicesTest, ASavedGameThatTheGameCannotUseIsSetAside)
{
    signIn();
    commit(open().value(), 50, "not what the game wrote");
    const std::string path = dataDir() / "cloud/Slot.save";
    // The first name is taken, so the saved game must go to .damaged-2 and leave this file as it
    // is.
    writeFileAtomically(path + ".damaged-1", "an earlier one");
    const std::string bytes = readFile(path).value();

    EXPECT_EQ(gameServices().setAsideSavedGame({"Slot"}), path + ".damaged-2");
    EXPECT_EQ(open().value().playedTime, TimeSpan());
    EXPECT_EQ(readFile(path + ".damaged-1"), "an earlier one");
    EXPECT_EQ(readFile(path + ".damaged-2"), bytes);
    EXPECT_EQ(gameServices().setAsideSavedGame({"Slot"}), ""); // There is none now, which is no fault.
    EXPECT_TRUE(commit(open().value(), 60, "fresh"));
}

TEST_F(ServicesTest, AnalyticsWritesJsonLinesToABoundedFile)
{
    const std::string path = dataDir() / "analytics.jsonl";
    // The quote and the line break must be escaped, the byte 0xff is not valid UTF-8 and becomes a
    // replacement character, and the number does not fit into 32 bits.
    analytics().logEvent("Catch", {{"fish", "a \"big\" one\n\xff"}, {"gold", 5'000'000'000}});
    EXPECT_THAT(readFile(path).value(),
                HasSubstr(R"({"event":"Catch","parameters":{"fish":"a \"big\" one\n�","gold":5000000000},"time":")"));

    // At least 2,000,000 bytes are logged, while the file and its predecessor ".1" may hold less
    // than 600,000 together, so the oldest lines have to go. file_size throws for an absent file,
    // so ".1" must exist too.
    for (int i = 0; i < 2000; ++i)
        analytics().logEvent(std::string(1000, 'x'));
    EXPECT_LT(std::filesystem::file_size(path) + std::filesystem::file_size(path + ".1"), 600'000u);
}

TEST_F(ServicesTest, NotificationsAppearOnTimeUntilCancelled)
{
    const TimeSpan hour = TimeSpan::fromHours(1);
    notifications().registerChannel({.id = "channel"});
    const int once = notifications().send({"Tank", "is full", app().clock().now() + hour}, "channel");
    const int hourly = notifications().send({"Gift", "is ready", app().clock().now() + hour, hour}, "channel");
    runFrames();
    EXPECT_THAT(notifications().displayedIds(), ElementsAre());

    // Moves the clock to the moment when both are due; the next frame displays them. The one with
    // an interval stays scheduled for another hour.
    timeSource().advance(hour);
    runFrames();
    EXPECT_THAT(notifications().displayedIds(), ElementsAre(once, hourly));
    EXPECT_THAT(notifications().scheduledIds(), ElementsAre(hourly));

    // Takes away what is displayed and also ends the repetition, as the further hour shows.
    notifications().cancelAll();
    timeSource().advance(hour);
    runFrames();
    EXPECT_THAT(notifications().displayedIds(), ElementsAre());
}

TEST_F(ServicesTest, TheDeviceOpensOnlyWebAndMailAddresses)
{
    device().openUrl("https://example.com/privacy");
    EXPECT_FALSE(logged("is not an address"));
    // A refused address is only logged, and not as an error, or the fixture would fail the test. A
    // refused app name throws instead.
    device().openUrl("--manual");
    EXPECT_TRUE(logged("is not an address"));
    EXPECT_THROW(device().launchApp("../../bin/sh"), std::runtime_error);
}

} // namespace
} // namespace services
