// Sailing, and what lives on a ground: its fish, chests and summons.

#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/shell/sound/SoundManager.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/overlays/UIAreaTitle.h"
#include "game/world/field/AreaTriggers.h"
#include "game/world/field/Chest.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/field/SummonManager.h"
#include "game/world/fish/Fish.h"
#include "game/world/fishing/FishingManager.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Boat.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/Player.h"
#include "game/world/scenery/DayController.h"
#include "tests/play/FishingTest.h"

namespace {

// Has to match the summonTableId that stockSummon writes into its fish.
constexpr int GurnardSummon = 111;

class FieldTest : public FishingTest {
protected:
    static bool isShown(int uid) { return fish(uid).object().isActive(); }
    static bool isChestShown(int uid) { return FishingFieldMap::current()->getChest(uid)->object().isActive(); }

    static std::string chestAt(int uid, float x, float y)
    {
        // Doubled braces come out as single ones. chestAt(1, 8, -2) gives an entry "Chest1" at [8,
        // -2] with uid 1; entries are joined with ", " by the caller.
        return format(R"("Chest{0}": {{"extends": "Chest/SilverChest", "position": [{1}, {2}],
            "Chest": {{"uid": {0}, "respawnTime": 20}}}})",
                      uid, x, y);
    }

    /// The gurnard (1) within reach, and a companion (2) out of it.
    static void stockSummon()
    {
        // Both fish carry the same summon id, so one summon wakes them together, while only the
        // first can be caught from where the boat lies.
        stockBay(nearFish("Gurnard", 1, R"("summonTableId": 111)") + R"(, "Companion": {"extends": "Fish/Sardine",
            "position": [20, -3], "Fish": {"uid": 2, "summonTableId": 111}})");
    }

    static void summon()
    {
        SummonManager::instance().summon(GurnardSummon);
        FishingFieldMap::current()->setActiveSummon(GurnardSummon, true, false);
    }

    /// How many times the area's title comes up in that time.
    int titlesWithin(double seconds)
    {
        // The end is fixed once and each wait gets only what is left. With 6 seconds and a title
        // after 2, the next wait lasts 4 and runs out, which gives 1. Running out throws, so that
        // exception is the normal end, and it skips the count.
        const double end = game().playedSeconds() + seconds;
        int count = 0;
        try {
            for (; game().playedSeconds() < end; ++count)
                game().until("AreaTitle : ", end - game().playedSeconds());
        } catch (const std::runtime_error&) {
        }
        return count;
    }

    static std::string lastTitle()
    {
        return UIPlayScene::current()->uiAreaTitle().object().find("AreaName")->get<Label>()->text();
    }

    /// Builds the play scene anew, as a change of ground does.
    void reenterBay()
    {
        // Waits for the new scene to be idle before putting to sea, so that fish and chests asked
        // for afterwards are those of the new scene.
        SceneHelper::loadMap(rowOf<MapRow>(1));
        game().until("PlayState : Idle");
        putToSea();
    }
};

} // namespace

TEST_F(FieldTest, BoatStopsAtItsOwnRangeAndThenAtTheMapsEnd)
{
    stockBay({});
    putToSea();
    game().press({900, 300});
    awaitWindow("UIMoveAdsWindow");
    game().release();
    EXPECT_EQ(player().position().x, user().userStatus().boatMove());
    game().back();
    putToSea();

    // With this set, the same limit is answered by a line of text instead of the window.
    user().userInfo().setNoAds(true);
    game().press({900, 300});
    await("the refusal", [&] { return shows("You need a better boat"); });
    game().release();
    putToSea();

    const int bestBoat = tableOf<BoatTable>().getReverseIds().front();
    user().userBoat().acquire(bestBoat);
    user().userBoat().equip(bestBoat);
    game().press({900, 300});
    await("the map's end", [&] { return shows("as far as these waters go"); });
    // Held against the end, the boat is pushed past it every few frames; the words stand there once all the same.
    std::ptrdiff_t mostAtOnce = 0;
    // 160 looks of 0.05 seconds cover 8 seconds. The highest number seen in any one look is kept,
    // so even a brief doubling of the words is caught.
    for (int i = 0; i < 8 * 20; ++i) {
        game().wait(0.05);
        mostAtOnce = std::max(mostAtOnce, std::ranges::count_if(game().texts(), [](const std::string& text) {
                                  return text.find("as far as these waters go") != text.npos;
                              }));
    }
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_TRUE(shows("as far as these waters go")) << "while the boat is still held against the end";
    game().release();
    putToSea();
    EXPECT_EQ(player().position().x, rowOf<MapRow>(1).moveEnd);

    sailPast(0);
    EXPECT_EQ(player().position().x, 0);
}

// A boat may come to rest with its stern on the port's edge, where it rocks across the edge with every wave.
TEST_F(FieldTest, AreaTitleComesOnceForEachPassageOfThePortsEdgeAndNotForABoatRockingOnIt)
{
    stockBay({});
    putToSea();
    const float portEdge = PlayScene::current()->fishingMgr().portAreaTrigger().bounds().max().x;
    const auto restOnTheEdge = [&] {
        // Shifts the player by the distance from the boat's left side to its middle, so that this
        // side lands on the edge. With the player at 50, the side at 48 and the edge at 10, the
        // player is placed at 12.
        player().placeAt(portEdge + player().position().x - player().boat().bounds().x);
        return titlesWithin(60);
    };

    // Pressing at 900 sails out and at 300 back in, so the order matters: the boat has to leave
    // the port before it can return to it.
    for (const auto& [side, title] : {std::pair{900, "Harbour Bay"}, std::pair{300, "Port"}}) {
        game().press({static_cast<float>(side), 300});
        int titles = titlesWithin(2.5);
        game().release();
        // The boat may cross late or be announced late, so the count goes on after the release and
        // both parts together must make one.
        titles += titlesWithin(6);
        EXPECT_EQ(titles, 1) << title;
        EXPECT_EQ(lastTitle(), title);
        // Being set on the edge may itself count as a passage, so one title is allowed; a minute
        // of rocking must add no more.
        EXPECT_LE(restOnTheEdge(), 1) << "after " << title;
    }
}

TEST_F(FieldTest, FishOutOfViewSleepAndAllStayUnderWater)
{
    // The second has no point of its life area under water.
    stockBay(R"("Far": {"extends": "Fish/Sardine", "position": [30, -3], "Fish": {"uid": 1}},
                "Stranded": {"extends": "Fish/Sardine", "position": [8, 3], "Fish": {"uid": 2}})");
    putToSea();
    EXPECT_FALSE(isShown(1));
    EXPECT_TRUE(isShown(2));
    // It still goes from point to point, at the surface, instead of pressing up towards a point it cannot reach.
    float left = fish(2).object().position().x, right = left;
    // The condition also records how far left and right the fish gets. It is expected never to
    // hold: for 20 seconds the fish must not rise above 0.
    EXPECT_FALSE(game().waitFor(
        [&] {
            const Vec3 at = fish(2).object().position();
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            return at.y > 0;
        },
        20));
    EXPECT_GT(right - left, 3);

    sailPast(25);
    EXPECT_TRUE(isShown(1));
}

TEST_F(FieldTest, CaughtFishStaysAwayAcrossScenesUntilItRespawns)
{
    stockBay(nearFish("Sardine", 1, R"("respawnTime": 15)"));
    putToSea();
    landFish();
    keepFish();
    const double caughtAt = game().playedSeconds();
    reenterBay();

    await("the fish to come back", [] { return isShown(1); });
    // The 15 seconds run from the catch and on through the change of scene, with one second
    // allowed either way.
    EXPECT_NEAR(game().playedSeconds() - caughtAt, 15, 1);
    landFish();
}

TEST_F(FieldTest, EventFishPaysAtTheBiteAndStaysAwayUntilTheEventSendsThePlayerHome)
{
    // Back after one second in the ordinary way, so the five seconds without it further down show
    // that the event keeps it away.
    stockBay(nearFish("Sardine", 1, R"("respawnTime": 1)"));
    const EventMapRow& event = rowOf<EventMapRow>(user().userEventMap().admissionEventMapId());
    // Gives the event the bay's fish map, so that the sardine stocked above swims there too.
    const_cast<EventMapRow&>(event).fishMapResId = rowOf<MapRow>(1).fishMapResId;
    putToSea();
    SceneHelper::loadMap(event);
    game().until("PlayState : Idle");
    putToSea();

    const std::int64_t goldBefore = game().state().gold;
    landFish();
    // Checked before the fish is kept, as the event pays at the catch itself.
    EXPECT_EQ(game().state().gold, goldBefore + rowOf<FishRow>(101).bonusPrice);
    keepFish();
    EXPECT_FALSE(game().waitFor([] { return isShown(1); }, 5));

    game().away(event.eventTime);
    await("the farewell", [&] { return shows("The event is over"); });
    game().until("PlayState : Idle");
    putToSea();
    EXPECT_EQ(user().userMap().curMapId(), 1);
    EXPECT_TRUE(isShown(1));
}

TEST_F(FieldTest, HookAndBoatPickUpChestsWhichComeBack)
{
    // The first chest hangs at depth 2 for the hook, the second floats at the surface in the
    // boat's way.
    stockBay(chestAt(1, 8, -2) + ", " + chestAt(2, 14, 0.1f));
    putToSea();
    cast();
    await("the hook to touch the chest", [] { return !isChestShown(1); });
    reelIn();
    putToSea();
    sailPast(13);
    EXPECT_FALSE(isChestShown(2));
    EXPECT_EQ(user().userChest().chests().size(), 2);

    reenterBay();
    // Only the second is asked for: the first was taken earlier, so its 20 seconds may already be
    // over.
    EXPECT_FALSE(isChestShown(2));
    await("the chests to come back", [] { return isChestShown(1) && isChestShown(2); });
}

TEST_F(FieldTest, ChestStaysWhenThereIsNoRoomForIt)
{
    stockBay(chestAt(1, 8, -2));
    // Takes chests until acquireChest gives 0, which is its answer when no place is left.
    while (user().userChest().acquireChest(1, 0, 10) != 0) {
    }
    putToSea();
    cast();
    await("the refusal", [&] { return shows("No room for another chest"); });
    EXPECT_TRUE(isChestShown(1));
}

TEST_F(FieldTest, CatchingTheSummonedFishEndsTheSummonAndTheNextOneSwimsAgain)
{
    stockSummon();
    // Without enough power the fish could not be landed, so the rod is upgraded up to what its row
    // asks.
    while (user().userStatus().power() < rowOf<FishRow>(111).power)
        user().userRod().upgrade();
    putToSea();
    EXPECT_FALSE(isShown(1));

    user().userStatus().setBaitSize(eSizeType::Huge);
    summon();
    landFish();
    EXPECT_FALSE(SummonManager::instance().isCurSummoned());
    // The caught fish is still to be seen on the hook, while its companion leaves with the summon.
    EXPECT_TRUE(isShown(1));
    EXPECT_FALSE(isShown(2));
    keepFish();

    summon();
    const Vec3 before = fish(2).object().position();
    game().wait(1.5);
    // The companion must really swim; being shown again but standing still would not pass.
    EXPECT_GT(glm::distance(fish(2).object().position(), before), 0.3);
}

TEST_F(FieldTest, SummonsTimeStandsStillWithTheGamesAndThenRunsOut)
{
    stockSummon();
    putToSea();
    summon();
    const float duration = rowOf<SummonRow>(GurnardSummon).duration;

    // While the scale is 0 more than the whole duration goes by and must not count. With a
    // duration of 60, that is 61 seconds standing still, then 57 with the fish in sight, then 5
    // more that take it past its end.
    Time::setScale(0);
    game().wait(duration + 1);
    Time::setScale(1);
    game().wait(duration * 0.95);
    EXPECT_TRUE(isShown(1));
    game().wait(duration * 0.05 + 2);
    EXPECT_FALSE(SummonManager::instance().isCurSummoned());
    EXPECT_FALSE(isShown(1));
}

TEST_F(FieldTest, GroundsThatACatchOpensAreAnnouncedInTurnBeforeTheNextCast)
{
    // The later ground is opened first, which shows that the news follows the order of the catches
    // and not that of the map ids.
    for (const int mapId : {3, 2})
        user().userCatalog().addFish(rowOf<MapRow>(mapId).openConditionFishId);
    await("the first", [&] { return shows("New waters discovered: Coral Reef"); });
    EXPECT_FALSE(user().userMap().isAcquired(3));
    await("the second", [&] { return shows("New waters discovered: Kelp Coast"); });
    putToSea();
    cast();
}

TEST_F(FieldTest, SecondTitleDoesNotDoubleTheSea)
{
    putToSea();
    // Goes back to the title within the same scene, so the sound of the sea from the first time is
    // still playing when the boat puts out again.
    post<MsgSetPlayState>(ePlayState::Intro);
    putToSea();
    EXPECT_EQ(std::ranges::count(SoundManager::instance().speakers(SoundType::SE),
                                 static_cast<int>(eResource::SeSeaWave),
                                 [](const Ref<Speaker>& speaker) { return speaker->resId(); }),
              1);
}

TEST_F(FieldTest, BoatAndDayWaitDuringAVisitToTheAquariumAndEveryFifthEndsInAnAd)
{
    stockBay({});
    putToSea();
    sailPast(20);
    // Set to a known value, so that a day that ran on during the visits would show.
    PlayScene::current()->dayController().setDayEvaluate(0.6f);
    const float x = player().position().x;

    for (int visit = 1; visit <= 5; ++visit) {
        putToSea();
        tap("AquariumButton");
        await("the aquarium", [&] { return game().state().scene == "Aquarium"; });
        game().wait(3);
        game().back();
        await("the sea", [&] { return game().state().playState == "Idle"; });
        EXPECT_EQ(player().position().x, x);
        EXPECT_LT(glm::distance(hook().position(), player().position()), 4);
        game().wait(2);
        // Each round spends 3 seconds in the aquarium but only a few at sea, and the small
        // tolerance leaves room for the latter.
        EXPECT_NEAR(PlayScene::current()->dayController().dayEvaluate(), 0.6, 0.05);
        // True for the fifth visit only, so the first four also prove that no ad came early.
        EXPECT_EQ(game().findControl("CloseButton").has_value(), visit == 5);
    }
}
