/*
 * Exercises the sound, analytics, notification, fade, resource and pool services against a test
 * user. Most of the work finishes over later frames, so tests start something, let time run and
 * then read the resulting state. Speakers are inspected directly, analytics through the file it
 * writes, and notifications through the list of scheduled ids.
 */
#include "engine/system/Files.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/notifications/NotificationManager.h"
#include "game/shell/resources/GamePoolManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/sound/SoundManager.h"
#include "services/Conditions.h"
#include "services/Notifications.h"
#include "tests/game/support/UserTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class SoundManagerTest : public UserTest {
protected:
    static SoundManager& sounds() { return SoundManager::instance(); }
    static Speaker& music() { return *sounds().speakers(SoundType::Bgm).front(); }

    /// One character for each of the first effect speakers.
    static std::string playing()
    {
        std::string marks;
        for (size_t i = 0; i < 6; ++i)
            marks += sounds().speakers(SoundType::SE)[i]->sound().isPlaying() ? '#' : '.';
        return marks;
    }
};

TEST_F(SoundManagerTest, MusicFadesOutInRealTimeBeforeTheNextStarts)
{
    // Stopping game time proves that the fade runs on real time.
    Time::setScale(0);
    sounds().play(eResource::BgmMain1, SoundType::Bgm);
    sounds().play(eResource::BgmMain2, SoundType::Bgm, 2);
    runSeconds(1);
    EXPECT_EQ(music().resId(), 10000);
    // Halfway through the 2-second fade the old track is still loaded at about half volume. The
    // next one takes over the same speaker after the fade, at full volume.
    EXPECT_NEAR(music().sound().volume(), 0.5f, 0.05f);
    runSeconds(1.1f);
    EXPECT_EQ(music().resId(), 10001);
    EXPECT_EQ(music().sound().volume(), 1);
}

TEST_F(SoundManagerTest, MutedMusicStaysMutedAfterARestart)
{
    user().userInfo().setActiveBgm(false);
    // The setting has to come back with the saved user, not from the running sound manager.
    relaunch();
    sounds().play(eResource::BgmMain1, SoundType::Bgm);
    // Muted music keeps playing at volume 0, so switching it on again takes effect at once without
    // another play call.
    EXPECT_TRUE(music().sound().isPlaying());
    EXPECT_EQ(music().sound().volume(), 0);
    user().userInfo().setActiveBgm(true);
    EXPECT_EQ(music().sound().volume(), 1);
}

TEST_F(SoundManagerTest, AFifthCopyOfAnEffectReplacesAnother)
{
    for (int i = 0; i < 5; ++i)
        playSE(eResource::SeDiscovery);
    runFrames(2);
    // Five plays leave four copies sounding: the fifth starts on the fifth speaker and the copy on
    // the fourth is stopped.
    EXPECT_EQ(playing(), "###.#.");
}

TEST_F(SoundManagerTest, SoundsWaitWhileAnAdCloses)
{
    Template::load("Managers/GameAdsManager").instantiate();
    // While the ad counts as open, the effect is held back rather than dropped: it starts one
    // frame after the ad is marked closed.
    GameAdsManager::instance().setClosed(false);
    playSE(eResource::SeDiscovery);
    runFrames(3);
    EXPECT_EQ(playing(), "......");
    GameAdsManager::instance().setClosed(true);
    runFrames();
    EXPECT_EQ(playing(), "#.....");
}

TEST_F(SoundManagerTest, AMusicListPlaysInARing)
{
    sounds().playBgmList({11015, 11016});
    // The list begins with 11015, so reaching 11016 shows that it advances, and meeting 11015
    // again shows that it wraps around.
    EXPECT_TRUE(runUntil([] { return music().resId() == 11016; }));
    EXPECT_TRUE(runUntil([] { return music().resId() == 11015; }));
}

using ShellServicesTest = UserTest;

TEST_F(ShellServicesTest, AnalyticsDropsEarlyEventsAndSendsBuckets)
{
    bool started = false;
    services::setBehaviour(services::Request::AnalyticsCheck, {services::Behaviour::Fail});
    FirebaseAnalytics::initialize([&] { started = true; });
    // Initialization has not finished yet, so this event is discarded instead of being queued.
    FirebaseAnalytics::logEvent("TooEarly");
    ASSERT_TRUE(runUntil([&] { return started; }));
    EXPECT_TRUE(takeError("Could not resolve all Firebase dependencies: UnavailableOther"));

    // The values sit on bucket edges: 10000 is the last in "5001 ~ 10000" and 1001 the first in
    // the open-ended "1001 ~". Rod level 3 has a bucket of its own, while reel level 61 gets none
    // and is not sent.
    FirebaseAnalytics::setUserPropertyGold(10000);
    FirebaseAnalytics::setUserPropertyCaughtFish(1001);
    FirebaseAnalytics::setUserPropertyUpgrade("User_Rod", 3);
    FirebaseAnalytics::setUserPropertyUpgrade("User_Reel", 61);
    // A new catalog fish logs its own event, expected below as EventCatalogFish_101.
    user().userCatalog().addFish(101);
    restart();

    const std::string sent = readFile((dataDir() / "analytics.jsonl").string()).value();
    for (const char* expected : {"\"5001 ~ 10000\"", "\"1001 ~\"", "\"3 ~ 3\"", "EventCatalogFish_101"})
        EXPECT_THAT(sent, HasSubstr(expected));
    for (const char* dropped : {"TooEarly", "User_Reel"})
        EXPECT_THAT(sent, Not(HasSubstr(dropped)));
}

TEST_F(ShellServicesTest, NotificationsNeedTheirChannelFirst)
{
    auto& manager = NotificationManager::instance();
    const NotificationData data{"Title", "Body", TimeSpan::fromHours(1), false, NotificationManager::defaultChannel};
    // Nothing is scheduled before the channel exists. The same data goes through once initialize
    // has registered it.
    manager.sendNotification(data);
    EXPECT_TRUE(services::notifications().scheduledIds().empty());

    manager.initialize({{NotificationManager::defaultChannel, "Name", "Description"}});
    manager.sendNotification(data);
    EXPECT_EQ(services::notifications().channels().at(0).importance, 4);
    EXPECT_EQ(services::notifications().scheduledIds().size(), 1u);
    NotificationHelper::cancelAllNotify();
    EXPECT_TRUE(services::notifications().scheduledIds().empty());
}

TEST_F(ShellServicesTest, ANewFadeSilencesTheOldOne)
{
    Object& panel = Object::create("Panel");
    std::string ended;
    TweenHelper::fadeCanvasGroup(panel, 0, 1, 0.2f, true, Ease::Linear, {}, [&] { ended += "in"; });
    runFrames(3);
    // The second fade starts while the first, 0.2 seconds long, is just three frames in. The first
    // must stop there, and its callback must not run.
    TweenHelper::fadeCanvasGroup(panel, 1, 0, 0.2f, false, Ease::Linear, {}, [&] { ended += "out"; });
    Time::setScale(0);
    runSeconds(1);
    // With time stopped the panel stays at the new fade's starting alpha of 1, which also shows
    // that the old fade no longer moves it.
    EXPECT_EQ(panel.get<CanvasGroup>()->alpha(), 1);
    Time::setScale(1);
    runSeconds(1);
    EXPECT_EQ(ended, "out");
}

TEST_F(ShellServicesTest, AMissingResourceIsTriedAgain)
{
    EXPECT_FALSE(ResourceManager::instance().instantiate("Things/Buoy"));
    EXPECT_TRUE(takeError("Things/Buoy is not found"));
    // The earlier miss must not be remembered, so defining the template now is enough for the next
    // attempt to succeed.
    Template::define("Things/Buoy", "{}");
    EXPECT_EQ(ResourceManager::instance().instantiate("Things/Buoy")->name(), "Buoy");
    // The path exists but holds no audio clip, so asking for that type yields nothing.
    EXPECT_FALSE(ResourceManager::instance().getResource<AudioClip>("Things/Buoy"));
}

TEST_F(ShellServicesTest, ADisposedObjectReturnsToTheGamesPool)
{
    Template::define("Things/Puff", R"({"GameBasePool": {}})");
    // The pool is filled from a full path, but pop uses its last part, "Puff", as the key.
    spawn(R"({"GamePoolManager": {"gamePools": [{"resPath": "Things/Puff", "initCount": 1, "maxCount": -1}]}})");
    GamePoolManager::instance().initialize();

    const auto puff = GamePoolManager::instance().pop<GameBasePool>("Puff");
    // Dispose deactivates the object and hands it back, so the next pop returns the same one
    // rather than a new copy.
    puff->Dispose();
    EXPECT_FALSE(puff->object().isActive());
    EXPECT_EQ(GamePoolManager::instance().pop<GameBasePool>("Puff"), puff);
}

} // namespace
