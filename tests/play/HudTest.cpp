// The HUD round a cast, and what interrupts the player between casts.

#include "engine/ui/Canvas.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/world/rig/Player.h"
#include "tests/play/FishingTest.h"

namespace {

// The bay is stocked with no members, so nothing is there to bite: a cast comes back empty and no
// window of a catch gets in the way of what the tests look at.
class HudTest : public FishingTest {
protected:
    HudTest() { stockBay({}); }

    static float hudAlpha() { return UIPlayScene::current()->object().find("Main")->get<CanvasGroup>()->alpha(); }
    // Compares whole texts, so a "3" inside a longer number does not pass for the countdown's.
    bool showsExactly(const std::string& text) { return std::ranges::count(game().texts(), text) > 0; }

    void castInVain()
    {
        cast();
        reelIn();
    }
};

// In the tackle box the player could change the angler, whose clip is what lets the hook go.
TEST_F(HudTest, TheMenusCannotBeOpenedWhileTheyMakeWayForACast)
{
    putToSea();
    // The place is looked up before the cast, because the test then touches that spot while the
    // menus are leaving.
    const Vec2 tackle = game().control("TackleButton");
    tap("FishingButton");
    game().tap(tackle);
    EXPECT_THAT(game().state().windows, testing::IsEmpty());

    awaitFishingState("Reeling");
    reelIn();
    tap("TackleButton");
    awaitWindow("UIBoxMenuWindow");
}

// The cast dims the chests and hides the no-ads offer; a window that closes in mid-cast brings the whole HUD back.
TEST_F(HudTest, AWindowThatClosesInMidCastBringsBackTheChestsAndTheOffer)
{
    user().userChest().acquireChest(1, 1, 1);
    putToSea();
    cast();
    EXPECT_FALSE(game().findControl("SilverChestIcon"));
    EXPECT_FALSE(game().findControl("NoAdsBubble"));

    game().away(1);
    tap("ResumeButton");
    game().wait(1);
    EXPECT_TRUE(game().findControl("SilverChestIcon"));
    EXPECT_TRUE(game().findControl("NoAdsBubble"));
}

TEST_F(HudTest, ThePauseCountsDownAndEndsWithTheHudShown)
{
    putToSea();
    cast();
    game().away(5);
    awaitWindow("UIPauseWindow");
    EXPECT_EQ(hudAlpha(), 0);

    tap("CountDownButton");
    // The half second puts each look near the middle of a number: "3" at about 0.5 seconds, "2" at
    // 1.5, "1" at 2.5, and at 3.5 the pause is over. The second tap lands while the count runs and
    // must not upset it.
    game().wait(0.5);
    tap("CountDownButton");
    for (const char* number : {"3", "2", "1"}) {
        EXPECT_TRUE(showsExactly(number)) << number;
        EXPECT_EQ(game().state().timeScale, 0);
        game().wait(1);
    }
    EXPECT_THAT(game().state().windows, testing::IsEmpty());
    EXPECT_EQ(game().state().timeScale, 1);
    EXPECT_EQ(hudAlpha(), 1);
}

TEST_F(HudTest, OnlyAWholeAdLetsTheBoatSailFurther)
{
    const BoatRow& boat = rowOf<BoatRow>(user().userBoat().equipId());
    putToSea();
    game().press({900, 300});
    awaitWindow("UIMoveAdsWindow");
    game().release();

    // This ad is closed early, so the window must stay open and the limit must still be boat.move.
    tap("AdButton");
    game().wait(2);
    tap("CloseButton");
    game().wait(2);
    ASSERT_TRUE(isOpen("UIMoveAdsWindow"));
    EXPECT_EQ(player().boatMoveEndPosX(), boat.move);

    tap("AdButton");
    tap("ContinueButton");
    putToSea();
    game().press({900, 300});
    // Exact equality works as the boat is stopped at the limit itself. The touch stays down for a
    // further second, to show that pushing against the new limit does not bring the offer back.
    await("the new limit", [&] { return player().position().x == boat.moveAds; });
    game().wait(1);
    EXPECT_FALSE(isOpen("UIMoveAdsWindow"));
}

TEST_F(HudTest, MoreGamesComeOnceAndThenOneReadySummonAtEachRest)
{
    putToSea();
    user().userInfo().fishingSuccessCount = 10;
    user().userInfo().canOpenMoreGameWindow = true;
    std::vector<std::string> notices;
    for (const NormalSummonRow* row : tableOf<NormalSummonTable>().getMapByRows(1)) {
        // The call takes no amount, so it is repeated until the row's condition is met.
        for (int i = 0; i < row->maxConditionCount; ++i)
            user().userSummon().setConditionCount(row->conditionFishLinkId);
        const FishRow& fish = rowOf<FishRow>(rowOf<SummonRow>(row->summonLinkId).fishLinkId);
        notices.push_back(StringHelper::get(eString::MsgSummonConditionDone, StringHelper::get(fish.nameId)));
    }
    // Both notices are indexed below, and the test needs a second one to see it held back.
    ASSERT_EQ(notices.size(), 2u);

    // The window comes first and holds back the notices. Closing it lets the first through, and
    // the second has to wait for the rest after another cast.
    castInVain();
    awaitWindow("UIMoreGameWindow");
    EXPECT_FALSE(game().findControl("QuitButton"));
    EXPECT_FALSE(shows(notices[0]));
    game().back();
    await("the first notice", [&] { return shows(notices[0]); });
    EXPECT_FALSE(game().waitFor([&] { return shows(notices[1]); }, 4));

    castInVain();
    await("the second notice", [&] { return shows(notices[1]); });
    EXPECT_FALSE(isOpen("UIMoreGameWindow"));
}

} // namespace
