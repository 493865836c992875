/*
 * Plays the shop as a customer would: buying and equipping goods, running short of gold, and being
 * paid for purchases and watched ads. The tests set the gold to an exact amount, tap cards found
 * by their titles and then check the gold, the texts on screen and the models on the rig. Prices,
 * limits and rewards are mostly read from the game's tables, so the expected amounts follow them.
 * The answers of the store and the ads are set beforehand, some with a delay, so that they arrive
 * at an awkward moment.
 */
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/ui/Label.h"
#include "game/data/tables/GearTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/menus/shop/UIShopWindow.h"
#include "game/menus/tackle/UIEquippedOptionItemLayoutGroup.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/world/rig/Boat.h"
#include "game/world/rig/Crew.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/Player.h"
#include "services/Conditions.h"
#include "tests/play/FishingTest.h"

namespace {

using services::Behaviour;
using services::Request;
using services::setBehaviour;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Lt;

constexpr int LightSinker = 9;
// Ids of rows in the shop table, through which an offer's title and reward are looked up.
constexpr int FreeGold = 1, CaptainsPack = 2, NoAds = 3, PileOfGold = 4;

// Fixture for the shop. openShop() sets out from the sea and closeShop() returns there, so the two
// can alternate within a test.
class ShopTest : public FishingTest {
protected:
    std::int64_t gold() { return game().state().gold; }
    static void setGold(std::int64_t amount)
    {
        // Adds the difference, which is negative when the player holds more: going from 500 to 0
        // adds -500.
        user().userCurrency().increaseGold(amount - user().userCurrency().gold());
    }

    void openShop(const std::string& tab)
    {
        putToSea();
        tap("ShopButton");
        awaitWindow("UIShopWindow");
        turnTo(tab);
    }

    void turnTo(const std::string& tab)
    {
        tap(tab);
        // Gives the page time to change before its cards are searched.
        game().wait(0.6);
    }

    /// Back at sea, with the HUD there and time running.
    void closeShop()
    {
        awaitWindow("UIShopWindow");
        tap("UIShopWindow/CloseButton");
        putToSea();
        EXPECT_EQ(game().state().timeScale, 1);
        EXPECT_FALSE(GameSceneManager::instance().isUILoading());
    }

    /// Taps a button of the card with that title, scrolling down to it if need be.
    void tapOnCard(int titleId, const std::string& button)
    {
        awaitWindow("UIShopWindow");
        const std::string card = "Card" + std::to_string(titleId);
        // The card whose title matches is renamed, so that a path such as Card12/BuyButton picks
        // out its button among the many of that name. This is done at every call, so it also
        // reaches cards made since the last one.
        for (const auto& item : UIShopWindow::current()->object().getAllInChildren<UILayoutGroupItem>())
            for (const auto& label : item->object().getAllInChildren<Label>())
                if (label->text() == StringHelper::get(titleId))
                    item->object().setName(card);
        // Stops after 20 turns of the wheel, so a button that never appears cannot keep the test
        // here for ever.
        for (int turn = 0; turn < 20 && !game().findControl(card + "/" + button); ++turn) {
            game().wheel({640, 450}, -1);
            game().wait(0.6);
        }
        tap(card + "/" + button);
        game().wait(0.1);
    }

    void tapOffer(int shopId) { tapOnCard(rowOf<ShopRow>(shopId).titleId, "OfferButton"); }
    // Goes by the title among the texts on screen, so the tab with the goods has to be open.
    bool showsOffer(int shopId)
    {
        return std::ranges::count(game().texts(), StringHelper::get(rowOf<ShopRow>(shopId).titleId)) > 0;
    }
    // Two lookups: the shop row names the reward row, which holds the amounts.
    static const RewardRow& rewardOf(int shopId) { return rowOf<RewardRow>(rowOf<ShopRow>(shopId).rewardId); }
    // The amount may be the minimum but not the maximum: for 100 to 200, 100 passes and 200 does
    // not.
    static auto isFreeGold() { return AllOf(Ge(rewardOf(FreeGold).minCount), Lt(rewardOf(FreeGold).maxCount)); }
    // A model hangs below its holder under the name of its resource file, so finding that name
    // means it is mounted.
    static bool hasModel(const Component& holder, int resId)
    {
        return holder.object().find(GameTableManager::instance().getResourceFileName(resId)) != nullptr;
    }

    bool showsDot(const std::string& tab) { return UIShopWindow::current()->object().find(tab + "/Dot")->isActive(); }
    // A log that does not exist yet reads as empty, so a check on it fails by its text instead of
    // throwing.
    std::string analytics() { return readFile(dataDir() / "analytics.jsonl").value_or(""); }
};

TEST_F(ShopTest, AnItemIsBoughtEquippedAndSeenOnTheHook)
{
    const OptionItemRow& sinker = rowOf<OptionItemRow>(LightSinker);
    UserOptionItem& stock = user().userOptionItem();
    // One short of a full stock: the first purchase fills it and the second must be turned down.
    // Of the gold for three, that leaves the price of two.
    stock.acquire(LightSinker, sinker.maxCount - 1);
    setGold(3 * sinker.price);
    openShop("ItemTab");
    EXPECT_FALSE(game().findControl("EquipButton")) << "what is not owned cannot be equipped";

    tapOnCard(sinker.nameId, "BuyButton");
    tapOnCard(sinker.nameId, "BuyButton");
    EXPECT_EQ(gold(), 2 * sinker.price) << "a full stock takes no gold";
    EXPECT_TRUE(shows(std::to_string(sinker.maxCount)));
    EXPECT_THAT(analytics(), HasSubstr("EventBuySinker1"));

    tapOnCard(sinker.nameId, "EquipButton");
    tapOnCard(sinker.nameId, "UnequipButton");
    // Asked of the record itself, to show that the button did more than change its look.
    EXPECT_FALSE(stock.isEquip(LightSinker));
    tapOnCard(sinker.nameId, "EquipButton");
    closeShop();
    cast();
    EXPECT_TRUE(hasModel(hook(), sinker.resId));
    EXPECT_EQ(hook().sinkSpeed(), sinker.abilityValue);
}

TEST_F(ShopTest, TheStripHasASlotForEachAbility)
{
    user().userOptionItem().acquire(LightSinker, 1);
    user().userOptionItem().equip(eAbilityType::Sinker, LightSinker);
    putToSea();
    // The strip is built straight from its template, without the shop, and shows nothing until
    // initialize() has run.
    const auto strip = Template::load("UI/Shop/EquippedStrip")
                           .instantiate<UIEquippedOptionItemLayoutGroup>(Stage::current().findWithTag("RootCanvas"));
    strip->initialize();
    EXPECT_TRUE(strip->getItemByTableId(LightSinker)->object().find("Icon")->isActive());
    // The slot is there even with nothing equipped; only its icon is off.
    EXPECT_FALSE(strip->getItemByType(eAbilityType::BaitGuard)->object().find("Icon")->isActive());
    tap("EquippedSlot");
    awaitWindow("UIBoxMenuWindow");
}

TEST_F(ShopTest, ABoatAndACrewMemberAreBoughtEquippedAndKept)
{
    // Copies, since the rows are used again after a restart, which a reference into the tables
    // might not outlast.
    const BoatRow boat = rowOf<BoatRow>(2);
    const CrewRow crew = rowOf<CrewRow>(2);
    // Exactly enough for both, so the gold must end at 0.
    setGold(boat.price + crew.price);
    // A boat cannot be changed while fish are in the hold. The first try must be refused with a
    // message, and the second works once they are sold.
    user().userCarry().addFish(101);
    openShop("BoatTab");
    EXPECT_TRUE(showsDot("CrewTab"));
    tapOnCard(boat.nameId, "BuyButton");
    tapOnCard(boat.nameId, "EquipButton");
    EXPECT_TRUE(shows(StringHelper::get(eString::MsgFishnetHasFish)));
    EXPECT_FALSE(hasModel(player().boat(), boat.resId));
    user().userCarry().sellFish();
    tapOnCard(boat.nameId, "EquipButton");

    turnTo("CrewTab");
    // The rate is a fraction, shown as a percentage. It is rounded because 0.15 times 100 may come
    // out just under 15 and would be cut to 14.
    EXPECT_TRUE(shows(format("+{0}% gold", std::lround(crew.goldBonusRate * 100))));
    tapOnCard(crew.nameId, "BuyButton");
    tapOnCard(crew.nameId, "EquipButton");
    EXPECT_FALSE(showsDot("CrewTab"));
    closeShop();

    // The first round checks the running game, the second what was stored, after the restart at
    // the end of the first.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(gold(), 0);
        EXPECT_TRUE(hasModel(player().boat(), boat.resId));
        EXPECT_TRUE(hasModel(player().crew(), crew.resId));
        EXPECT_TRUE(shows(format("0/{0}", boat.carry)));
        game().restart();
        putToSea();
    }
}

TEST_F(ShopTest, BeingShortOfGoldLeadsToTheGoods)
{
    const BoatRow& boat = rowOf<BoatRow>(2);
    // The message has to name just what is missing, so being 38 short must show 38.
    setGold(boat.price - 38);
    openShop("BoatTab");
    tapOnCard(boat.nameId, "BuyButton");
    awaitWindow("UINotEnoughGoldWindow");
    EXPECT_TRUE(shows("You need 38\u00A0more gold."));
    tap("YesButton");
    game().wait(1);
    EXPECT_THAT(game().state().windows, ElementsAre("UIShopWindow"));
    EXPECT_TRUE(showsOffer(PileOfGold));
    // Being led to the goods neither spends the gold nor hands over the boat.
    EXPECT_EQ(gold(), boat.price - 38);
    EXPECT_FALSE(user().userBoat().isAcquired(2));
    closeShop();

    // From the tackle box, the shop takes that window's place.
    setGold(0);
    tap("TackleButton");
    awaitWindow("UIBoxMenuWindow");
    tap("UpgradeButton");
    awaitWindow("UINotEnoughGoldWindow");
    tap("YesButton");
    game().wait(1);
    EXPECT_THAT(game().state().windows, ElementsAre("UIShopWindow"));
    // Time stands still in the shop when it is reached from the tackle box too.
    EXPECT_EQ(game().state().timeScale, 0);
    EXPECT_TRUE(showsOffer(PileOfGold));
    closeShop();
}

TEST_F(ShopTest, FreeGoldCoolsDownAcrossWindowsAndRestarts)
{
    const int coolDown = rowOf<AdsSystemRow>(rowOf<ShopRow>(FreeGold).adsSystemId).intervalTime;
    // Looks for the minutes of a countdown that has just begun to run, hence one second less: 600
    // seconds give 9 and 60 give 0.
    const auto showsMinutesLeft = [this](int seconds) { return shows(format("{0}:", (seconds - 1) / 60)); };
    setGold(0);
    openShop("GoodsTab");
    tapOffer(FreeGold);
    tap("ContinueButton");
    game().wait(3);
    EXPECT_THAT(gold(), isFreeGold());
    EXPECT_THAT(analytics(), HasSubstr("AdsRewardShopFreeGold"));
    EXPECT_TRUE(showsMinutesLeft(coolDown));

    // The restart lets all but the last 60 seconds of the wait go by, so the time away must count.
    game().restart(coolDown - 60);
    openShop("GoodsTab");
    // Without gold, the boat below leads to the window that offers the same ad.
    setGold(0);
    EXPECT_TRUE(showsMinutesLeft(60));
    turnTo("BoatTab");
    tapOnCard(rowOf<BoatRow>(2).nameId, "BuyButton");
    awaitWindow("UINotEnoughGoldWindow");
    EXPECT_TRUE(showsMinutesLeft(60));
    EXPECT_FALSE(game().findControl("AdsButton"));

    game().wait(60);
    tap("AdsButton");
    tap("ContinueButton");
    awaitWindow("UIShopWindow");
    EXPECT_THAT(gold(), isFreeGold());
    turnTo("GoodsTab");
    // An ad watched in the other window starts the same wait here, since both share one.
    EXPECT_TRUE(showsMinutesLeft(coolDown));
    closeShop();
}

TEST_F(ShopTest, RemovingAdsClearsTheirOffersForGood)
{
    for (const int bought : {NoAds, CaptainsPack}) {
        SCOPED_TRACE(bought);
        // The first round leaves the ads removed, so the mark is taken back and the restart lets
        // the shop offer everything again.
        user().userInfo().setNoAds(false);
        game().restart();
        openShop("GoodsTab");
        setGold(0);
        tapOffer(bought);
        tap("ConfirmButton");
        game().wait(0.5);
        EXPECT_TRUE(shows("No Ads received!"));
        // Its gold grouped as everywhere, and the number on the line of its unit.
        EXPECT_EQ(shows("150,000\u00A0Gold received!"), bought == CaptainsPack);
        // Only the pack brings gold as well; the plain removal leaves the player at 0.
        EXPECT_EQ(gold(), bought == CaptainsPack ? rowOf<RewardRow>(5).maxCount : 0);

        // The second round looks at the shop after a restart, where the offers must still be gone.
        for (int run = 0; run < 2; ++run) {
            awaitWindow("UIShopWindow");
            EXPECT_FALSE(showsOffer(FreeGold) || showsOffer(NoAds) || showsOffer(CaptainsPack));
            EXPECT_TRUE(showsOffer(PileOfGold));
            game().restart();
            openShop("GoodsTab");
        }
    }
}

TEST_F(ShopTest, APurchaseIsPaidOnceOrNotAtAll)
{
    setGold(0);
    openShop("GoodsTab");
    tapOffer(PileOfGold);
    // Cancelled, failed and offline purchases follow one another. None may pay, which the check
    // for 0 gold further down covers for all three.
    tap("CancelButton");
    setBehaviour(Request::Purchase, {Behaviour::Fail});
    tapOffer(PileOfGold);
    services::setReachable(false);
    tapOffer(PileOfGold);
    EXPECT_TRUE(shows(StringHelper::get(eString::MsgNotConnectNetWork)));
    services::setReachable(true);

    // The store answers when the shop has long been closed, and an impatient second tap buys nothing more.
    setBehaviour(Request::Purchase, {Behaviour::Succeed, 8});
    tapOffer(PileOfGold);
    tapOffer(PileOfGold);
    closeShop();
    EXPECT_EQ(gold(), 0);
    tap("ConfirmButton");
    // Longer than the 8 seconds the store takes, so the payment has arrived by then, as would a
    // second one.
    game().wait(10);
    putToSea();
    EXPECT_EQ(gold(), rewardOf(PileOfGold).maxCount);

    // The store never answers, and the shop must still close and pay nothing.
    setBehaviour(Request::Purchase, {Behaviour::Stall});
    openShop("GoodsTab");
    tapOffer(PileOfGold);
    closeShop();
    EXPECT_EQ(gold(), rewardOf(PileOfGold).maxCount);
}

TEST_F(ShopTest, AnAdIsPaidOnceOrNotAtAll)
{
    setGold(0);
    openShop("GoodsTab");
    tapOffer(FreeGold);
    // An ad closed before its end earns nothing.
    tap("AdCard/CloseButton");
    game().wait(3);

    services::setReachable(false);
    tapOffer(FreeGold);
    game().wait(3);
    services::setReachable(true);

    // After the failed show no new ad comes, and the button must return all the same.
    setBehaviour(Request::AdShow, {Behaviour::Fail});
    setBehaviour(Request::AdLoad, {Behaviour::Fail});
    tapOffer(FreeGold);
    game().wait(3);
    tapOffer(FreeGold);
    closeShop();
    EXPECT_EQ(gold(), 0);

    // The ad is slow to load and its showing slow to be answered, so the player can press back in
    // between.
    setBehaviour(Request::AdLoad, {Behaviour::Succeed, 4});
    setBehaviour(Request::AdShow, {Behaviour::Succeed, 8});
    openShop("GoodsTab");
    tapOffer(FreeGold);
    game().back();
    tap("ContinueButton");
    game().wait(0.5);
    // The reward lies somewhere in a range, so the amount paid is remembered. A second payment
    // would change it during the wait below.
    const std::int64_t paid = gold();
    EXPECT_THAT(paid, isFreeGold());
    game().wait(10);
    // Pressing back may have closed the shop already, and either way is fine here.
    if (isOpen("UIShopWindow"))
        closeShop();
    putToSea();
    EXPECT_EQ(gold(), paid);
}

} // namespace
