#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "services/Analytics.h"
#include "services/Conditions.h"
#include "services/Device.h"
#include "services/GameServices.h"
#include "services/Notifications.h"
#include "services/Settings.h"
#include "tests/support/EngineTest.h"

namespace services {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class ServicesTest : public EngineTest {
protected:
    void signIn()
    {
        gameServices().signIn([](bool, const std::string&) {});
        runFrames(2);
    }

    /// Makes a request and gives its answer; nothing when it failed.
    template <class Result>
    std::optional<Result> await(const auto& request)
    {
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
    Time::setScale(0);
    ask("late", {Behaviour::Succeed, 1});
    ask("stalled", {Behaviour::Stall});
    ask("failing", {Behaviour::Fail});
    EXPECT_THAT(answers, ElementsAre());
    runFrames(50);
    EXPECT_THAT(answers, ElementsAre("failing no"));
    runFrames(600);
    EXPECT_THAT(answers, ElementsAre("failing no", "late yes"));
    runSeconds(TimeOutSeconds);
    EXPECT_THAT(answers, ElementsAre("failing no", "late yes", "stalled no"));
}

TEST_F(ServicesTest, SavedGamesNeedASignInAndOutliveTheRun)
{
    const std::string bytes("line\n\0end", 9);
    EXPECT_FALSE(open());
    signIn();
    EXPECT_FALSE(open("../Slot"));
    EXPECT_EQ(open().value().playedTime, TimeSpan());
    EXPECT_TRUE(commit(*open(), 70, bytes));

    restart();
    signIn();
    EXPECT_EQ(open().value().playedTime, TimeSpan(70));
    EXPECT_EQ(read(), bytes);
    setReachable(false);
    EXPECT_FALSE(read());
}

TEST_F(ServicesTest, OfTwoRivalCommitsTheLongerPlayedTimeWins)
{
    signIn();
    const SavedGame opened = open().value();
    EXPECT_TRUE(commit(opened, 50, "other device"));
    EXPECT_FALSE(commit(opened, 40, "older"));
    EXPECT_EQ(read(), "other device");
    EXPECT_TRUE(commit(opened, 60, "newer"));
    EXPECT_EQ(read(), "newer");
}

TEST_F(ServicesTest, ADamagedSavedGameFailsOnceAndIsKept)
{
    signIn();
    commit(open().value(), 50, "all the data");
    const std::string path = dataDir() / "cloud/Slot.save";
    const std::string cut = readFile(path).value().substr(0, std::filesystem::file_size(path) - 3);
    writeFileAtomically(path, cut);

    EXPECT_FALSE(open());
    EXPECT_EQ(readFile(path + ".damaged"), cut);
    EXPECT_TRUE(commit(open().value(), 60, "fresh"));
}

TEST_F(ServicesTest, AnalyticsWritesJsonLinesToABoundedFile)
{
    const std::string path = dataDir() / "analytics.jsonl";
    analytics().logEvent("Catch", {{"fish", "a \"big\" one\n\xff"}, {"gold", 5'000'000'000}});
    EXPECT_THAT(readFile(path).value(),
                HasSubstr(R"({"event":"Catch","parameters":{"fish":"a \"big\" one\n�","gold":5000000000},"time":")"));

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

    timeSource().advance(hour);
    runFrames();
    EXPECT_THAT(notifications().displayedIds(), ElementsAre(once, hourly));
    EXPECT_THAT(notifications().scheduledIds(), ElementsAre(hourly));

    notifications().cancelAll();
    timeSource().advance(hour);
    runFrames();
    EXPECT_THAT(notifications().displayedIds(), ElementsAre());
}

TEST_F(ServicesTest, TheDeviceOpensOnlyWebAndMailAddresses)
{
    device().openUrl("https://example.com/privacy");
    EXPECT_FALSE(logged("is not an address"));
    device().openUrl("--manual");
    EXPECT_TRUE(logged("is not an address"));
    EXPECT_THROW(device().launchApp("../../bin/sh"), std::runtime_error);
}

} // namespace
} // namespace services
