/*
 * Opens chests, collects daily gifts and follows the login streak as a player would, comparing
 * gold, items and saved progress before and after. Helpers carry the steps that tests share:
 * opening a chest, taking a gift, and returning to a sea where time runs again. Restarts divide
 * the visits, with a day added where the next gift is due, so the tests also show what the saves
 * keep.
 */
#include "game/data/tables/GearTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/window/UIGameWindow.h"
#include "tests/play/FishingTest.h"

namespace {

constexpr int Silver = 1, Gold = 2;
constexpr int Shrimp = 6;
constexpr double Day = 24 * 3600;

class RewardsTest : public FishingTest {
protected:
    std::int64_t gold() { return game().state().gold; }

    void expectBackAtSea()
    {
        putToSea();
        // The reward windows stop time, so a scale of 1 shows that the last of them let go of it.
        EXPECT_EQ(game().state().timeScale, 1);
    }

    /// The show cannot be cut short.
    void openChest(const std::string& icon)
    {
        tap(icon);
        awaitWindow("UIChestOpenWindow");
        // Tries both ways a player might skip the show, the back key and a touch; the window must
        // still be open a second later.
        game().back();
        game().tap({100, 400});
        game().wait(1);
        EXPECT_TRUE(isOpen("UIChestOpenWindow"));
        awaitWindow("UIChestInfoWindow");
        EXPECT_EQ(game().state().timeScale, 0);
    }

    void takeGift()
    {
        awaitWindow("UIDailyReserveWindow");
        tap("AcquireButton");
        // Gives the tap time to act, so that the second wait does not pass on the window as it
        // stood before.
        game().wait(0.1);
        awaitWindow("UIDailyReserveWindow");
    }
};

TEST_F(RewardsTest, BothChestsAreOpenedAndPaidOnce)
{
    // The arguments are the kind of chest, the item and the gold: the silver chest holds a shrimp,
    // the gold one 2500 gold.
    user().userChest().acquireChest(Silver, Shrimp, 0);
    user().userChest().acquireChest(Gold, 0, 2500);
    putToSea();
    const std::int64_t before = gold();

    openChest("SilverChestIcon");
    EXPECT_TRUE(shows("x1") && shows(StringHelper::get(rowOf<OptionItemRow>(Shrimp).nameId)));
    EXPECT_FALSE(game().findControl("AdsButton"));
    tap("GetButton");
    expectBackAtSea();
    EXPECT_EQ(user().userOptionItem().getCount(Shrimp), 1);
    EXPECT_FALSE(game().findControl("SilverChestIcon"));

    openChest("GoldChestIcon");
    EXPECT_TRUE(shows("2,500"));
    // With ads on, the gold chest can be had in exchange for an ad alone.
    EXPECT_FALSE(game().findControl("GetButton"));
    tap("AdsButton");
    // Closing the ad early must pay nothing. The path tells its close button from that of the
    // chest window beneath.
    tap("AdCard/CloseButton");
    tap("UIChestInfoWindow/CloseButton");
    expectBackAtSea();
    EXPECT_EQ(gold(), before);

    // It is still there, and open.
    game().restart();
    putToSea();
    tap("GoldChestIcon");
    // The short limit leaves no time for the opening show: a chest opened before must go straight
    // to its contents.
    awaitWindow("UIChestInfoWindow", 0.5);
    tap("AdsButton");
    // This time the ad is seen through, which pays out and removes the chest.
    tap("ContinueButton");
    expectBackAtSea();
    EXPECT_EQ(gold(), before + 2500);
    EXPECT_EQ(user().userChest().chests().size(), 0);
}

TEST_F(RewardsTest, WithoutAdsAGoldChestIsFree)
{
    user().userInfo().setNoAds(true);
    user().userChest().acquireChest(Gold, 0, 700);
    putToSea();
    const std::int64_t before = gold();
    openChest("GoldChestIcon");
    EXPECT_FALSE(game().findControl("AdsButton"));
    tap("GetButton");
    expectBackAtSea();
    EXPECT_EQ(gold(), before + 700);
}

TEST_F(RewardsTest, AWeekOfGiftsEarnsTheBetterBait)
{
    // Round the chain to its start, as for a player who has had no gift yet.
    UserDailyReserve& reserve = user().userDailyReserve();
    // Ends because the rows form a ring: each call moves on to the next, and row 1 comes round
    // again.
    while (reserve.curTableId() != 1)
        reserve.reserve();
    reserve.setReserveEndTime("");

    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        awaitWindow("UIDailyReserveWindow", 60);
        // The back key must not dismiss the gift; takeGift waits for the same window again.
        game().back();
        // The day serves as the row id, as the chain was set to row 1 above.
        const RewardRow gift = rowOf<RewardRow>(rowOf<DailyReserveRow>(day).rewardId);
        const bool isItem = gift.rewardType == eRewardType::OptionItem;
        // Counts whichever the gift adds to, the item or the gold, so one check of the difference
        // serves both kinds.
        const auto owned = [&] { return isItem ? user().userOptionItem().getCount(gift.optionItemId) : gold(); };
        const std::int64_t before = owned();
        takeGift();
        EXPECT_EQ(owned(), before + gift.maxCount);
        if (isItem) {
            // Once taken, today's gift gives way to the next one, so its name must be gone.
            EXPECT_FALSE(shows(StringHelper::get(rowOf<OptionItemRow>(gift.optionItemId).nameId))) << "today's name";
        }
        tap("ReserveButton");
        // The streak window opens by itself on the first day alone; on days 2 to 6 the test opens
        // it from the gauge.
        if (day == 1) {
            awaitWindow("UIContinuousLoginBaitWindow");
            tap("OkButton");
        }
        game().wait(5);
        expectBackAtSea();
        EXPECT_EQ(user().userContinuousLoginBait().day(), day);
        // The streak pays on day 7, when the default bait rises from None to Small.
        EXPECT_EQ(user().userStatus().eDefaultBaitSize(), day < 7 ? eSizeType::None : eSizeType::Small);
        if (day < 7) {
            // The days that the HUD counts are the days that the streak's window marks.
            EXPECT_TRUE(shows(format("{0}/7", day)));
            tap("LoginGauge");
            awaitWindow("UIContinuousLoginBaitWindow");
            const Ref<Object> week = gameUI().getLastWindow()->object().find("Panel/Body/Week");
            // On day 3, marks 1 to 3 must be lit and 4 to 7 dark.
            for (int mark = 1; mark <= 7; ++mark)
                EXPECT_EQ(week->find(format("Day{0}/Received", mark))->isActive(), mark <= day) << mark;
            tap("OkButton");
            expectBackAtSea();
        }

        // Coming back on the same day brings nothing.
        game().restart();
        putToSea();
        game().wait(2);
        EXPECT_FALSE(isOpen("UIDailyReserveWindow"));
        EXPECT_EQ(user().userContinuousLoginBait().day(), day);
        // Moves the clock on by a day, so the next round finds a new gift due.
        game().restart(Day);
    }
}

TEST_F(RewardsTest, TheEndOfTheChainShowsNoGiftAndLetsThePlayerOut)
{
    putToSea();
    game().restart(Day);
    await("the saves to be read", [] { return user().isInitialized(); });
    auto& today = const_cast<DailyReserveRow&>(rowOf<DailyReserveRow>(user().userDailyReserve().curTableId()));
    // Cuts the chain after today's row while the game is running, since a zero id leads to no
    // further row.
    today.nextId = 0;
    takeGift();
    // With no gift to follow, the window must not go on showing the amount of the one just taken.
    EXPECT_FALSE(shows(std::to_string(rowOf<RewardRow>(today.rewardId).maxCount)));
    tap("ReserveButton");
    awaitWindow("UIContinuousLoginBaitWindow");
    game().back();
    expectBackAtSea();
    // The streak counts this day although the chain of gifts has ended.
    EXPECT_EQ(user().userContinuousLoginBait().day(), 1);
}

} // namespace
