// Every way in which a cast can end.

#include "engine/graphics/Camera.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GamePoolManager.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/sound/SoundManager.h"
#include "game/ui/hud/CastingDisplays.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/world/fish/Fish.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/FishLine.h"
#include "game/world/rig/Player.h"
#include "tests/play/FishingTest.h"

using CastTest = FishingTest;

namespace {

/// Equips `count` of the first option item that has that ability, and gives its id.
int equip(eAbilityType ability, int count)
{
    // The result of the search is used unchecked, so the table must hold an item with that
    // ability.
    const int id = tableOf<OptionItemTable>().findRow([&](auto& row) { return row.eAbilityType == ability; })->id;
    User::instance().userOptionItem().acquire(id, count);
    User::instance().userOptionItem().equip(ability, id);
    return id;
}

} // namespace

TEST_F(CastTest, FirstCatchIsSoldAndTheGoldIsThereAfterARestart)
{
    putToSea();
    const std::int64_t goldBefore = game().state().gold;
    sailPast(2);
    landFish();
    // Read while the fish still hangs on the hook, which is empty once the fish is kept.
    const int price = rowOf<FishRow>(hook().hangedFish()->tableId()).price;
    keepFish();
    EXPECT_FALSE(hook().hangedFish());
    ASSERT_EQ(user().userCarry().count(), 1);

    sailPast(0);
    tap("HoldButton");
    awaitWindow("UICarryWindow");
    tap("SellButton");
    // Any change of the gold ends the wait. The exact sum is checked after the restart, which also
    // shows that the sale was saved.
    await("the gold", [&] { return game().state().gold != goldBefore; });

    game().restart();
    putToSea();
    EXPECT_EQ(game().state().gold, goldBefore + price);
    EXPECT_EQ(user().userCarry().count(), 0);
}

TEST_F(CastTest, PowerSetsTheDistanceAndAnUntouchedBaitIsNotSpent)
{
    // With no fish in the bay, nothing can touch the bait, so whatever is spent is spent by
    // casting.
    stockBay({});
    const int bait = equip(eAbilityType::BaitGrade, 2);
    const int sinker = equip(eAbilityType::Sinker, 5);
    putToSea();

    // The last wind-up holds the gauge through a second of stopped time.
    for (const float power : {0.f, 1.2f, 0.3f}) {
        // Pressed while time stands still, the gauge must not fill: a second of real time would
        // take it to the top, and the hook would land far beyond the expected place. Only the 0.25
        // seconds after time resumes may count.
        if (power == 0.3f) {
            Time::setScale(0);
            game().press(game().control("FishingButton"));
            game().wait(1);
            Time::setScale(1);
            game().wait(0.25);
            game().release();
            awaitFishingState("Reeling");
        } else
            cast(power);
        // A press held past the full gauge gains nothing. With a length of 20, the powers 0, 1.2
        // and 0.3 would land at 5, 25 and 11.
        EXPECT_NEAR(hook().position().x, 5 + std::min(power, 1.f) * user().userStatus().length(), 0.5);
        EXPECT_NEAR(hook().position().y, 0, 0.3);
        game().wait(1);
        reelIn();
        putToSea();
    }
    // Three casts spend three sinkers, 5 - 3 = 2, while the two baits come back whole.
    EXPECT_EQ(user().userOptionItem().getCount(bait), 2);
    EXPECT_EQ(user().userOptionItem().getCount(sinker), 2);
    EXPECT_EQ(user().userInfo().caughtFishCount(), 0);
}

TEST_F(CastTest, CameraZoomsWithTheCastAndComesHome)
{
    stockBay({});
    putToSea();
    const Camera& camera = *Camera::main();
    // Compares x and y only, as the camera stands off from the scene in depth.
    const auto isOn = [&](Vec2 point) { return glm::distance(Vec2(camera.object().position()), point) < 0.2f; };

    tap("FishingButton");
    // The sizes are awaited in this order and compared exactly, so the zoom has to stop on each
    // number and not merely near it.
    for (const float size : {4.5f, 9.5f, 4.2f})
        await(
            "the size " + toText(size), [&] { return camera.size() == size; }, 3);
    await(
        "the camera to reach the hook", [&] { return isOn(hook().position()); }, 3);
    // Reeling in must undo both the zoom and the move, back to size 6.5 over the player's default
    // camera point.
    reelIn();
    game().wait(2);
    EXPECT_EQ(camera.size(), 6.5f);
    EXPECT_TRUE(isOn(player().defaultCameraDummy().position()));
}

TEST_F(CastTest, ACastLandsWithoutASplashWhenThePoolHasNone)
{
    stockBay({});
    putToSea();
    const auto splashes = GamePoolManager::instance().getPool(ePool::WaterSplashEffect);
    // A maximum of 0 stops the pool from making new splashes, and the loop takes out those it
    // already holds until pop gives nothing. The landing then finds no splash to show.
    splashes->initialize("Effect/WaterSplashEffect", 0, /*maxCount=*/0, false, false);
    while (const auto splash = GamePoolManager::instance().pop<GameBasePool>(ePool::WaterSplashEffect))
        splash->object().destroy();
    cast();
    // The rest of the landing happens all the same.
    EXPECT_TRUE(std::ranges::any_of(SoundManager::instance().speakers(SoundType::SE), [](const Ref<Speaker>& speaker) {
        return speaker->resId() == static_cast<int>(eResource::SeInWater);
    }));
}

TEST_F(CastTest, HookRestsOnTheFloorAndAJerkLiftsIt)
{
    stockBay({});
    putToSea();
    cast(1);
    game().until("ColGroundEnter", 10);
    game().wait(0.5);
    // Taken half a second after the touch, so that the hook has settled. Over the next two seconds
    // it may drift by less than 0.1.
    const Vec2 rest = hook().positionVec2();
    game().wait(2);
    EXPECT_LT(glm::distance(hook().positionVec2(), rest), 0.1);
    // The depth in whole units: yards in English, metres in any other language.
    for (const auto& [language, depth] : {std::pair{eLanguage::En, "12y"}, {eLanguage::Ru, "12m"}}) {
        GameSettings::instance().app().language = language;
        // 12.9 has to show as 12, not 13: the fraction is cut off, and the number is the same in
        // both languages.
        UIPlayScene::current()->uiWaterDepth().setDepth(12.9f);
        EXPECT_TRUE(shows(depth)) << describeScreen();
    }
    // The settings are one shared instance, so the language is put back for the English texts
    // expected elsewhere.
    GameSettings::instance().app().language = eLanguage::En;

    // During the reeling the same button that casts gives the hook a jerk.
    tap("FishingButton");
    game().wait(0.3);
    EXPECT_GT(hook().position().y, rest.y + 0.4);
}

// The line is drawn taut for the wind-up and under sail only: from the throw on, after each ending of a cast, and
// once the boat has stopped, it hangs loose.
TEST_F(CastTest, TheLineIsTautOnlyForTheWindUpAndUnderSail)
{
    stockBay({});
    putToSea();
    const FishLine& line = player().fishLine();
    // Pressing on the open water, away from the buttons, sets the boat sailing until the release.
    game().press({900, 300});
    awaitFishingState("Move");
    EXPECT_TRUE(line.isTight()) << "under sail";
    game().release();
    awaitFishingState("Idle");
    EXPECT_FALSE(line.isTight());
    sailPast(0);
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "a failed cast" : "a cast reeled in");
        // A short press and its release start the throw. The wind-up that follows is the one
        // moment of the cast with a taut line.
        game().press(game().control("FishingButton"));
        game().wait(0.2);
        game().release();
        await("the wind-up", [] { return hook().getCurStateCase() == FishHook::eState::CastingReady; });
        EXPECT_TRUE(line.isTight());
        awaitFishingState("Reeling");
        EXPECT_FALSE(line.isTight());

        if (fails) {
            post<MsgSetFishingState>(eFishingState::Fail); // As a fish that turns the bait down does.
            awaitFishingState("ReelReturn");
        } else {
            // The button is held until the state is Idle again, and this winds the hook in. The
            // line is checked both on the way and after the release.
            game().press(game().control("FishingButton"));
            game().wait(0.1);
        }
        EXPECT_FALSE(line.isTight());
        awaitFishingState("Idle");
        game().release();
        EXPECT_FALSE(line.isTight());
        putToSea();
    }
}

// Winding in lands the hook before its jerk has died away, and the rest of the jerk goes into the next cast.
TEST_F(CastTest, AJerkThatTheReelCutsShortLiftsTheNextCast)
{
    stockBay({});
    putToSea();
    cast(0);
    game().wait(0.5);
    // Taken before the reeling starts, because the press that winds in is also the one that jerks.
    const double jerked = game().playedSeconds();
    reelIn();
    // Checks the premise: if winding in took half a second or more, the jerk might be over and the
    // rest would prove nothing.
    ASSERT_LT(game().playedSeconds() - jerked, 0.5);

    putToSea();
    cast(0);
    const float landed = hook().position().y;
    // Nothing is pressed after the second cast, so a rise within half a second can only come from
    // what was left of the first jerk.
    EXPECT_TRUE(game().waitFor([&] { return hook().position().y > landed + 0.3f; }, 0.5));
}

TEST_F(CastTest, FishNibblesUntilTheLastHitPointAndHangsByItsMouth)
{
    stockBay(nearFish("Sardine", 1));
    putToSea();
    cast(0.25f); // Well clear of the floor.
    // A nibble takes hit points from the bait but hooks nothing, so the hook is still empty here.
    await("a nibble", [] { return user().userStatus().curBaitHp() < user().userStatus().baitHp(); });
    EXPECT_FALSE(hook().hangedFish());
    awaitBite();
    // The fish takes the hook only when the bait has no hit points left.
    EXPECT_EQ(user().userStatus().curBaitHp(), 0);
    EXPECT_TRUE(shows("Hooked!"));

    // Gives the hooked fish time to swing into its hanging position.
    game().wait(4);
    EXPECT_LT(glm::distance(fish(1).headPosition(), hook().positionVec2()), 0.35);
    // The fish's own x axis points out through its head, so 1 is straight up, and 0.9 allows a
    // tilt of about 26 degrees.
    EXPECT_GT(fish(1).object().right().y, 0.9) << "It should hang with its head up";
}

TEST_F(CastTest, TooSmallABaitFailsBeforeTheRodIsTried)
{
    stockBay(nearFish("SeaBream", 1));
    putToSea();
    cast();
    awaitFishingState("Fail");
    EXPECT_TRUE(shows("This one wants ★ bait!"));
    awaitFishingState("ReelReturn");
    putToSea();
    // The count of failures by power stays at 0 and the bait keeps its hit points, so the size of
    // the bait was what decided.
    EXPECT_EQ(user().userInfo().fishingFailedCountByPower, 0);
    EXPECT_EQ(user().userStatus().curBaitHp(), user().userStatus().baitHp());
}

TEST_F(CastTest, TooStrongAFishCostsTheBaitAndOffersTheUpgradesThreeTimes)
{
    // A small fish, as the bait takes, that is one too strong for the rod.
    const_cast<FishRow&>(rowOf<FishRow>(101)).power = user().userStatus().power() + 1;
    stockBay(nearFish("Sardine", 1));
    const int bait = equip(eAbilityType::BaitGrade, 9);
    putToSea();

    // The upgrade window opens after failures 1 to 3 and stays away after the fourth. The bait is
    // spent each time, going from 9 to 8, 7, 6 and 5.
    for (int failure = 1; failure <= 4; ++failure) {
        cast();
        awaitFishingState("Fail");
        EXPECT_TRUE(shows("Too strong! You need a level"));
        awaitFishingState("Idle");
        ASSERT_EQ(isOpen("UIUpgradeWindow"), failure <= 3);
        game().wait(0.5);
        if (failure <= 3)
            game().back();
        putToSea();
        EXPECT_EQ(user().userOptionItem().getCount(bait), 9 - failure);
    }
}

TEST_F(CastTest, NibblesBeforeACatchDoNotCostTheNextCastsBait)
{
    stockBay(nearFish("Sardine", 1));
    const int bait = equip(eAbilityType::BaitGrade, 5);
    putToSea();
    landFish();
    keepFish();
    EXPECT_EQ(user().userOptionItem().getCount(bait), 4);

    // Reeled in at once, so no fish gets to the bait. If the nibbles of the first cast were still
    // remembered, the count would be 3 here.
    cast();
    reelIn();
    putToSea();
    EXPECT_EQ(user().userOptionItem().getCount(bait), 4);
}

TEST_F(CastTest, FullHoldRefusesTheCast)
{
    // Filled up to whatever the user's limit is, so the test does not depend on its value.
    while (user().userCarry().count() < user().userStatus().maxCarry())
        user().userCarry().addFish(101);
    putToSea();
    tap("FishingButton");
    awaitWindow("UIToastWindow");
    EXPECT_TRUE(shows("Your hold is full"));
    // The refusal comes before the wind-up, so no cast has to be undone.
    EXPECT_EQ(game().state().fishingState, "Idle");
}

TEST_F(CastTest, FishUsedAsBaitCatchesALargerOne)
{
    // The long respawn keeps the sardine from coming back to the bait meant for the flounder,
    // which lives farther out, around x 25.
    stockBay(nearFish("Sardine", 1, R"("respawnTime": 999)") + R"(, "Far": {"extends": "Fish/Flounder",
        "position": [25, -3.2], "Fish": {"uid": 2, "lifeAreaDisX": 3, "lifeAreaDisY": 0.5}})");
    // Makes the rod strong enough for the flounder, so that only the size of the bait matters.
    while (user().userStatus().power() < rowOf<FishRow>(106).power)
        user().userRod().upgrade();
    putToSea();
    landFish();
    tap("BaitButton");
    awaitWindow("UIToastWindow");
    putToSea();
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::Small);
    // A fish used as bait does not go through the hold.
    EXPECT_EQ(user().userCarry().count(), 0);

    sailPast(17);
    landFish();
    keepFish();
    EXPECT_TRUE(user().userCatalog().containFish(106));
    // The catch uses up the bait fish, and the size falls back to none.
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::None);
}

TEST_F(CastTest, GuardedBaitIsLeftAloneAndHiddenBaitOnlyForAWhile)
{
    stockBay(nearFish("Sardine", 1));
    equip(eAbilityType::BaitGuard, 1);
    putToSea();
    cast();
    // The effect shows that the fish has noticed the bait, so the untouched hit points below mean
    // a refusal and not a fish that kept away.
    await("a question mark",
          [] { return !GamePoolManager::instance().getPool(ePool::QuestionEffect)->getPopsList().empty(); });
    game().wait(10);
    EXPECT_EQ(user().userStatus().curBaitHp(), user().userStatus().baitHp());
    reelIn();
    putToSea();

    const float hiddenSeconds = rowOf<OptionItemRow>(equip(eAbilityType::HideBait, 1)).abilityValue;
    cast();
    // The fish must go on patrolling for as long as the ability lasts. The tenth of a second keeps
    // the wait from running into its end.
    EXPECT_FALSE(game().waitFor([] { return fish(1).getCurStateCase() != Fish::eState::Patrol; }, hiddenSeconds - 0.1));
    awaitBite();
}

TEST_F(CastTest, LeavingInMidCastPausesUntilThePlayerResumes)
{
    stockBay(nearFish("Sardine", 1));
    putToSea();
    // Away from the game without a cast under way, nothing needs pausing.
    game().away(5);
    EXPECT_FALSE(isOpen("UIPauseWindow"));

    tap("FishingButton");
    await("the hook to fly", [] { return hook().getCurStateCase() == FishHook::eState::Casting; });
    // The hook is in the air now, so the return has to find the game paused.
    game().away(60);
    awaitWindow("UIPauseWindow");
    const Vec2 paused = hook().positionVec2();
    game().wait(2);
    // Compared exactly: a hook in flight must not move at all while the game is paused.
    EXPECT_EQ(hook().positionVec2(), paused);

    tap("CountDownButton");
    // The interrupted throw goes on to its landing and is not called off.
    awaitFishingState("Reeling");
    EXPECT_EQ(game().state().timeScale, 1);
    EXPECT_TRUE(game().findControl("FishingButton")) << "The HUD is back after the countdown";
}

TEST_F(CastTest, BackKeyStopsTimeOnlyDuringACast)
{
    await("the title", [&] { return game().state().playState == "Intro"; });
    // At the title the back key has to do nothing, even after the intro has had time to settle.
    game().wait(2);
    game().back();
    game().wait(0.5);
    EXPECT_TRUE(game().state().windows.empty());

    putToSea();
    for (const bool isCasting : {false, true}) {
        if (isCasting)
            cast();
        game().back();
        awaitWindow("UIMoreGameWindow");
        // Without a cast the window leaves time running. With one, time stops, and closing the
        // window must start it again.
        EXPECT_EQ(game().state().timeScale, isCasting ? 0 : 1);
        game().back();
        awaitNoWindow();
        game().wait(0.5);
        EXPECT_EQ(game().state().timeScale, 1);
    }
}

// A window that closes in mid wind-up brings back the no-ads offer, and with it the shop's anglers.
TEST_F(CastTest, AnAnglerWhoComesInDuringTheWindUpStillCasts)
{
    stockBay({});
    // Acquired now but equipped only while the shop is open, so the change of angler falls in the
    // middle of the wind-up.
    user().userCrew().acquire(2);
    putToSea();
    game().press(game().control("FishingButton"));
    game().wait(0.2);
    game().release();
    await("the wind-up", [] { return hook().getCurStateCase() == FishHook::eState::CastingReady; });
    game().away(1);
    tap("ResumeButton");
    tap("NoAdsBubble");
    awaitWindow("UIShopWindow");
    user().userCrew().equip(2);
    // Closing the shop leaves the newcomer to finish a wind-up begun by another. The cast still
    // has to reach the water.
    game().back();
    awaitFishingState("Reeling");
    reelIn();
    putToSea();
}

TEST_F(CastTest, EveryAnglerHoldsTheHookAboveTheWaterAndCasts)
{
    stockBay({});
    putToSea();
    // The crew's id serves as the boat's too, so anglers and boats are tried in pairs.
    for (const int id : tableOf<CrewTable>().getIds()) {
        user().userCrew().acquire(id);
        user().userCrew().equip(id);
        user().userBoat().acquire(id);
        user().userBoat().equip(id);
        // The water's surface is at y 0, so the hook may not dip to it once in five seconds of
        // idling.
        EXPECT_FALSE(game().waitFor([] { return hook().position().y <= 0; }, 5)) << "Crew " << id;
        cast();
        reelIn();
        putToSea();
    }
}

// A fish that turns too widely for its bite distance circles a still hook for ever.
TEST_F(CastTest, EverySpeciesCanReachAStillHook)
{
    std::string members;
    std::vector<int> ids;
    for (const FishRow* row : tableOf<FishTable>().rows()) {
        // Decorations and other kinds that are not fish do not swim to the bait.
        if (row->fishType != eFishType::Fish)
            continue;
        ids.push_back(row->id);
        // The row's id becomes the uid, so that fish(id) finds each species later.
        members += (members.empty() ? "" : ",") +
                   nearFish(GameTableManager::instance().getResourceFileName(row->resId), row->id);
    }
    stockBay(members);
    putToSea();
    // The bay is cleared first, so that no other fish can nibble while one species is being tried.
    for (const int id : ids)
        fish(id).reset();
    cast();
    game().wait(4);

    UserStatus& status = user().userStatus();
    for (const int id : ids) {
        // One species at a time comes back, has 30 seconds to touch the bait and leaves again. The
        // bait is then made whole, or the next fish would pass by the bites of the last.
        fish(id).respawn();
        EXPECT_TRUE(game().waitFor([&] { return status.curBaitHp() < status.baitHp(); }, 30)) << "Fish " << id;
        fish(id).reset();
        status.resetBaitHp();
    }
}
