// Sequences in which random play has found a fault.

#include "game/menus/shop/UIShopWindow.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "services/Conditions.h"
#include "tests/play/FishingTest.h"

namespace {

class InterruptionTest : public FishingTest {
protected:
    /// In an empty sea, so that the cast lasts.
    void castForNothing()
    {
        stockBay("");
        putToSea();
        cast();
    }
};

// The shop could swap the angler in mid-swing, and the new one would never throw the hook.
TEST_F(InterruptionTest, TheShopIsOutOfReachFromTheFirstFrameOfACast)
{
    putToSea();
    tap("FishingButton");
    // The wait ends as soon as the button is found, so a false result means that it stayed away
    // for the whole half second.
    EXPECT_FALSE(game().waitFor([this] { return game().findControl("ShopButton").has_value(); }, 0.5));
    awaitFishingState("Reeling");
}

TEST_F(InterruptionTest, NeitherResumingNorTheEndOfAScanStartsTimeBehindABlur)
{
    castForNothing();
    tap("RadarButton");
    gameUI().openShopWindow({});
    // Long enough for the scan to end while the shop is open and time stands still.
    game().wait(30);
    EXPECT_EQ(game().state().timeScale, 0);

    // Coming back brings up the pause, and resuming from it must lead to the shop with time still
    // stopped. Only closing the shop starts time again.
    game().away(1);
    tap("ResumeButton");
    awaitWindow("UIShopWindow");
    EXPECT_EQ(game().state().timeScale, 0);

    game().back();
    awaitNoWindow();
    EXPECT_EQ(game().state().timeScale, 1);
}

TEST_F(InterruptionTest, AChestThatIsOpeningHoldsTimeToo)
{
    user().userChest().acquireChest(1, 1, 1);
    putToSea();
    tap("SilverChestIcon");
    // Asks for time to run while the chest is still opening, and the chest's own hold must outlast
    // that.
    gameUI().resumeTime();
    EXPECT_EQ(game().state().timeScale, 0);
}

TEST_F(InterruptionTest, NoticesThatWaitForAWindowEndWithTheScene)
{
    stockBay(nearFish("Sardine", 1));
    user().userContinuousLoginBait().doneLogin();
    putToSea();
    landFish();
    SceneHelper::loadScenePlayReload();
    // Without this wait, putToSea could find the old scene still there and pass before the reload
    // has begun.
    await("the reload", [this] { return game().state().scene == "LoadData"; });
    putToSea();
}

TEST_F(InterruptionTest, ACloudThatNeverAnswersLetsThePlayerGo)
{
    putToSea();
    services::setBehaviour(services::Request::CommitSavedGame, {services::Behaviour::Stall});
    tap("SettingsButton");
    tap("SaveButton");
    tap("YesButton");
    // Five seconds past the limit, so the request has been given up by the time the player goes
    // back.
    game().wait(services::TimeOutSeconds + 5);
    game().back();
    putToSea();
}

} // namespace
