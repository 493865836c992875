/*
 * Plays the game through its screens to check upgrades of the rod, the reel and the fishing line,
 * paid for with gold or with an advertisement. The tests first set levels and gold directly on the
 * user's data, then tap the controls that a player would. What they expect is read from the
 * screen, from the user's data and from the game's state. Prices depend on the level, so the order
 * of setting a level, setting gold and tapping matters.
 */
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/world/fish/Fish.h"
#include "services/Conditions.h"
#include "tests/play/FishingTest.h"
#include "tools/drive/Tour.h"

namespace {

class UpgradeTest : public FishingTest {
protected:
    // Gold is moved by the difference, which is negative when the purse must shrink: from 500 to 0
    // it adds -500.
    static void setGold(std::int64_t gold) { user().userCurrency().increaseGold(gold - user().userCurrency().gold()); }
    // Read anew at each call, so after an upgrade this is already the price of the next level.
    static int rodPrice() { return user().userRod().upgradePrice(); }

    void openTackleBox()
    {
        putToSea();
        tap("TackleButton");
        awaitWindow("UIBoxMenuWindow");
        game().wait(0.5);
    }

    /// The rows' buttons are namesakes, and the rod's is the highest.
    void tapRodButton()
    {
        Vec2 highest(0, 1e9f);
        for (const auto& control : game().controls())
            if (control.name.ends_with("UpgradeButton") && control.position.y < highest.y)
                highest = control.position;
        game().tap(highest);
        game().wait(0.5);
    }
};

TEST_F(UpgradeTest, GoldBuysALevelThatLastsAndAShortfallBuysNothing)
{
    // The rod goes from level 1 to 2 here, and the gold set next pays for level 3 with 7 left
    // over.
    user().userRod().upgrade();
    setGold(rodPrice() + 7);
    openTackleBox();
    tapRodButton();
    EXPECT_TRUE(shows("Lv 3"));

    tapRodButton();
    awaitWindow("UINotEnoughGoldWindow");
    // The price is now that of level 4, and the 7 gold left are taken off it to give the
    // shortfall.
    EXPECT_TRUE(shows(ExtensionHelper::intComma(rodPrice() - 7))) << describeScreen();

    game().restart();
    awaitReadyToCast();
    EXPECT_EQ(user().userRod().level(), 3);
    EXPECT_EQ(user().userStatus().power(), rowOf<RodRow>(3).power);
    EXPECT_EQ(game().state().gold, 7);
}

TEST_F(UpgradeTest, TheLevelAndTheLengthAreWrittenInThePlayersLanguage)
{
    // Only a length with a fraction has a decimal mark to check, so the line is upgraded until it
    // has one.
    while (user().userFishLine().length() == std::floor(user().userFishLine().length()))
        user().userFishLine().upgrade();
    std::string english = toText(user().userFishLine().length());
    ASSERT_NE(english.find('.'), english.npos);
    gallery::setDeviceLanguage(eLanguage::Ru);
    game().restart();
    openTackleBox();
    EXPECT_TRUE(shows("Ур. 1")) << describeScreen();
    EXPECT_FALSE(shows("Lv"));
    EXPECT_TRUE(shows(english.replace(english.find('.'), 1, ","))) << describeScreen();

    tap("CloseButton");
    gameUI().openUpgradeWindow();
    awaitWindow("UIUpgradeWindow");
    EXPECT_TRUE(shows("Ур. 1")) << describeScreen();
    EXPECT_FALSE(shows("Lv"));
}

TEST_F(UpgradeTest, TheReelShowsItsBonusAsTheTableWritesIt)
{
    // In single precision these levels' 0.3 and 0.54 come to 30.000002 and 54.000004 in a hundred.
    const std::pair<int, const char*> levels[] = {{16, "+30%"}, {28, "+54%"}};
    for (const auto& [level, label] : levels) {
        while (user().userReel().level() < level)
            user().userReel().upgrade();
        openTackleBox();
        EXPECT_TRUE(shows(label)) << describeScreen();
        tap("CloseButton");
        awaitNoWindow();
    }
}

TEST_F(UpgradeTest, OnlyAnAdWatchedToItsEndUpgradesForFree)
{
    user().userRod().upgrade();
    setGold(rodPrice() - 30);
    const auto gold = user().userCurrency().gold();
    openTackleBox();
    EXPECT_TRUE(shows("You need 30\u00A0more gold."));

    // The first advertisement is closed after two seconds, and the wait that follows leaves time
    // for a level that should not come.
    tap("AdsUpgradeButton");
    game().wait(2);
    tap("CloseButton");
    game().wait(3);
    EXPECT_EQ(user().userRod().level(), 2);

    tap("AdsUpgradeButton");
    tap("ContinueButton");
    await("the new level", [&] { return shows("Lv 3"); });
    EXPECT_EQ(game().state().gold, gold);
    game().wait(1);
    EXPECT_FALSE(game().findControl("AdsUpgradeButton")) << "Odd levels are never free";
}

TEST_F(UpgradeTest, NoAdIsOfferedOfflineOrAtTheLastLevel)
{
    // At level 2 the rod's next level could be had for an advertisement, so only the lost
    // connection can keep the offer away.
    user().userRod().upgrade();
    while (!user().userReel().isMaxLevel())
        user().userReel().upgrade();
    setGold(0);
    putToSea();
    services::setReachable(false);
    openTackleBox();

    EXPECT_FALSE(game().findControl("AdsUpgradeButton"));
    EXPECT_TRUE(shows("Max"));
    // The name is compared whole here. The reel at its last level has no button, which leaves two.
    EXPECT_EQ(std::ranges::count(game().controls(), "UpgradeButton", &GameState::Control::name), 2);
}

TEST_F(UpgradeTest, AFishThatIsTooStrongBringsAnOfferOfOneLevel)
{
    stockBay(nearFish("Mackerel", 1));
    putToSea();
    ASSERT_GT(fish(1).power(), user().userStatus().power());
    cast();
    awaitWindow("UIUpgradeWindow", 90);
    EXPECT_TRUE(game().findControl("AdsUpgradeButton")) << "Even for a player who can pay";

    // Worked out before the tap, since the upgrade changes the price.
    const auto goldAfter = game().state().gold - rodPrice();
    tap("UpgradeButton");
    game().wait(0.3);
    EXPECT_FALSE(game().findControl("UpgradeButton"));
    tap("OkButton");
    putToSea();
    EXPECT_EQ(user().userRod().level(), 2);
    EXPECT_EQ(game().state().gold, goldAfter);
}

} // namespace
