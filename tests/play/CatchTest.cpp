// What becomes of a landed fish: the window of the catch, and the hold.

#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/world/fish/Fish.h"
#include "game/world/rig/FishHook.h"
#include "tests/play/FishingTest.h"

namespace {

constexpr int Sardine = 101, Flounder = 106;

class CatchTest : public FishingTest {
protected:
    // Respawning after a second lets a test land one sardine after another.
    CatchTest() { stockBay(nearFish("Sardine", 1, R"("respawnTime": 1)")); }

    static int held() { return user().userCarry().count(); }
    // Tells an ad by its buttons alone, so it is also true for any other window with a button of
    // either name.
    bool showsAd() { return game().findControl("ContinueButton") || game().findControl("CloseButton"); }

    // Fills the hold directly, without fishing, and ends with its window open.
    void openHoldWith(std::initializer_list<int> fishIds)
    {
        for (const int id : fishIds)
            user().userCarry().addFish(id);
        putToSea();
        tap("HoldButton");
        awaitWindow("UICarryWindow");
    }
};

TEST_F(CatchTest, AFishIsNotLostWhenTheGameOrTheSceneEndsUnderItsWindow)
{
    // Marked as already asked, so that the review window does not come up among these catches.
    user().userInfo().setAskReview(true);
    putToSea();
    landFish();
    game().restart();
    putToSea();
    EXPECT_EQ(held(), 1) << "Before the choice";

    landFish();
    tap("KeepButton");
    game().wait(0.1);
    // Makes sure that the restart falls into the fade: the choice is made, but the window is still
    // there.
    ASSERT_TRUE(isOpen("UISuccessWindow"));
    game().restart();
    putToSea();
    EXPECT_EQ(held(), 2) << "During the fade";

    landFish();
    SceneHelper::loadScenePlayReload(); // As skipping the tutorial does.
    game().until("PlayState : Idle");
    putToSea();
    EXPECT_EQ(held(), 3) << "In a reload";

    // An ordinary catch to compare with: it adds one fish, 3 to 4, so the fish saved early is not
    // added again on keeping.
    landFish();
    keepFish();
    game().restart();
    putToSea();
    EXPECT_EQ(held(), 4) << "Only once";
}

TEST_F(CatchTest, TheTwelfthCatchEndsInAnAdAndStartsTheCountAgain)
{
    // Starting from 10, the first catch is the eleventh and must pass without an ad. The second is
    // the twelfth.
    user().userInfo().fishingSuccessCount = 10;
    putToSea();
    landFish();
    tap("KeepButton");
    EXPECT_FALSE(game().waitFor([&] { return showsAd(); }, 3));

    landFish();
    tap("KeepButton");
    await("the ad", [&] { return showsAd(); });
    EXPECT_EQ(held(), 2) << "The fish does not wait for the ad";
    tap("CloseButton");
    putToSea();
    EXPECT_EQ(user().userInfo().fishingSuccessCount, 0);
}

TEST_F(CatchTest, TheFourthCatchAsksForAReviewAfterTheBaitsToast)
{
    // Two catches are counted in advance, so the two landed below are the third and the fourth.
    user().userInfo().addCaughtFishCount();
    user().userInfo().addCaughtFishCount();
    putToSea();
    landFish();
    keepFish();
    EXPECT_FALSE(user().userInfo().isAskReview());

    landFish();
    tap("BaitButton");
    awaitWindow("UIToastWindow");
    EXPECT_FALSE(isOpen("UIReviewWindow"));
    awaitWindow("UIReviewWindow");
    EXPECT_TRUE(user().userInfo().isAskReview());
    // Only the first fish was kept. The second became bait and does not enter the hold.
    EXPECT_EQ(held(), 1);
}

TEST_F(CatchTest, TheLargestFishMakeHugeBaitAndADecorationNone)
{
    FishRow& row = const_cast<FishRow&>(rowOf<FishRow>(Sardine));
    row.eSizeType = eSizeType::BigHuge;
    putToSea();
    // The sardine now counts as the largest size, so it needs the largest bait to be landed at
    // all.
    user().userStatus().setBaitSize(eSizeType::Huge);
    landFish();

    // Changed only after the landing. The refusal has to return to the catch window with the fish
    // still on the hook.
    row.fishType = eFishType::Deco;
    tap("BaitButton");
    awaitWindow("UIToastWindow");
    awaitWindow("UISuccessWindow");
    EXPECT_TRUE(hook().hangedFish());

    row.fishType = eFishType::Fish;
    // Cleared, so that the Huge found at the end can only come from this fish.
    user().userStatus().resetBaitSize();
    tap("BaitButton");
    await("the toast", [&] { return shows("Your bait is now ★★★★!"); });
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::Huge);
}

TEST_F(CatchTest, ASalePaysThePricesAndTheCrewsBonusOnce)
{
    constexpr int crew = 2;
    // The whole gold is taken of the sum: fish by fish, 300.9 + 750.9 would pay 1,050.
    const_cast<FishRow&>(rowOf<FishRow>(Sardine)).price = 1003;
    const_cast<FishRow&>(rowOf<FishRow>(Flounder)).price = 2503;
    const_cast<CrewRow&>(rowOf<CrewRow>(crew)).goldBonusRate = 0.3f;
    user().userCrew().acquire(crew);
    user().userCrew().equip(crew);
    openHoldWith({Sardine, Flounder});
    // 1003 + 2503 = 3506, and 0.3 of that is 1051.8, shown and paid as 1,051.
    EXPECT_THAT(game().texts(), testing::IsSupersetOf({"3,506", "+1,051"}));

    const std::int64_t goldBefore = game().state().gold;
    const Vec2 sell = game().control("SellButton");
    // The second tap comes at once in the same place. It must not pay again, so the gain is 3506 +
    // 1051 = 4557.
    game().tap(sell);
    game().tap(sell);
    EXPECT_EQ(game().state().gold, goldBefore + 4557);
    EXPECT_EQ(held(), 0);
    EXPECT_FALSE(game().findControl("UIFishLayoutGroupItem"));
    EXPECT_FALSE(shows("+"));
}

TEST_F(CatchTest, FishGoToTheAquariumUntilItIsFull)
{
    UserAquarium& aquarium = user().userAquarium();
    // Stops when three more fish no longer fit, which leaves two places: one for the send window
    // and one for send mode.
    while (aquarium.canAddFish(1, 3))
        aquarium.addFish(1, Sardine);
    openHoldWith({Sardine, Flounder, Sardine});

    tap("UIFishLayoutGroupItem");
    awaitWindow("UISendAquariumWindow");
    tap("SendButton");
    awaitWindow("UICarryWindow");
    EXPECT_EQ(held(), 2);

    tap("SendModeButton");
    game().wait(0.3);
    const Vec2 icon = game().control("UIFishLayoutGroupItem");
    // The first tap sends the fish off, and the second meets an icon already on its way, so the
    // hold loses one fish only.
    game().tap(icon);
    game().tap(icon);
    game().wait(0.3);
    EXPECT_EQ(held(), 1);
    EXPECT_FALSE(isOpen("UIToastWindow")) << "A fish on its way ignores the second touch";

    // The aquarium is full by now, so the third fish stays in the hold and a toast says why.
    tap("UIFishLayoutGroupItem");
    awaitWindow("UIToastWindow");
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(aquarium.getFishcount(1), aquarium.getSlotCount(1));
}

TEST_F(CatchTest, ADoubleClickOnDoneDoesNotSellTheHold)
{
    openHoldWith({Sardine});
    tap("SendModeButton");
    game().wait(0.3);
    // The place is remembered because the button is gone after the first tap. The second tap, 0.15
    // seconds later, must not reach a sell button, which only returns afterwards.
    const Vec2 done = game().control("DoneButton");
    game().tap(done);
    game().wait(0.15);
    EXPECT_FALSE(game().findControl("SellButton"));
    game().tap(done);
    game().wait(0.3);
    EXPECT_EQ(held(), 1);
    EXPECT_TRUE(game().findControl("SellButton"));
}

} // namespace
