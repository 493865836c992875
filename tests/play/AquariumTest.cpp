/*
 * Plays the aquarium through the running game: tests prepare the user's data, go to sea, enter the
 * tank, tap controls by name and compare gold, slots and fish with the data tables. The path in is
 * the same nearly everywhere, from the sea through the aquarium button to the moment the exit
 * button appears. User data outlives a change of scene and a restart, whereas fish objects belong
 * to the current field map and have to be fetched again after either. Time passes in three ways,
 * by waiting in the game, by leaving it in the background and by restarting it, and earnings must
 * come out alike.
 */
#include "engine/graphics/Camera.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/menus/aquarium/UIAquariumScene.h"
#include "game/menus/aquarium/UIAquariumSlots.h"
#include "game/menus/shop/UIShopLayoutGroup.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/world/aquarium/AquariumFieldMap.h"
#include "game/world/fish/Fish.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Player.h"
#include "game/world/scenery/DayController.h"
#include "services/Conditions.h"
#include "tests/play/FishingTest.h"

namespace {

constexpr int Tank = 1;
constexpr int NoAdsOffer = 3;
// Ids in the fish table. Anchor is a decoration, though it is added to the tank by the same call
// as the fish.
constexpr int Sardine = 101, Clownfish = 201, Kraken = 620, Anchor = 802;

class AquariumTest : public FishingTest {
protected:
    static UserAquarium& aquarium() { return user().userAquarium(); }
    static std::int64_t safe() { return aquarium().getSafeGold(Tank); }
    static std::int64_t gold() { return user().userCurrency().gold(); }
    // Usable only while the aquarium is open, since the map is null elsewhere. The list follows
    // the order in which the fish were added, which the tests rely on when they index it.
    static const std::vector<Ref<Fish>>& fishes() { return AquariumFieldMap::current()->fishes(); }
    // Counts the objects currently taken out of a pool, so 0 means that they have all been
    // returned.
    static size_t shown(const char* pool) { return GamePoolManager::instance().getPool(pool)->getPopsList().size(); }

    /// Where a point of the world is in the window.
    static Vec2 onScreen(Vec2 world) { return Camera::main()->worldToScreen({world.x, -world.y}); }
    static Vec2 placeOf(const Ref<Fish>& fish) { return fish->object().position(); }

    // Waits for the exit button and not just for the field map, because a tank with a decoration
    // exists for up to two seconds before it can be left.
    void enter()
    {
        putToSea();
        tap("AquariumButton");
        await("the aquarium", [&] { return game().findControl("ExitButton").has_value(); });
        game().wait(0.5);
    }

    // The fish go straight into the user's data before the scene loads. They are added to whatever
    // the tank already holds, so repeated calls accumulate.
    void enterWith(std::initializer_list<int> fishIds)
    {
        for (const int id : fishIds)
            aquarium().addFish(Tank, id);
        enter();
    }

    // The pause after each move lets the game process that point before the next one or the
    // release arrives.
    void drag(Vec2 from, std::initializer_list<Vec2> way)
    {
        game().press(from);
        for (const Vec2 point : way) {
            game().move(point);
            game().wait(0.1);
        }
        game().release();
    }

    // Sees the ad through to its end. Tapping CloseButton instead is how a test cuts an ad short.
    void watchAd()
    {
        tap("ContinueButton");
        game().wait(1);
    }

    std::ptrdiff_t cardCount() { return std::ranges::count(game().controls(), "SlotCard", &GameState::Control::name); }
};

/// How the player spends the fish's earning period.
enum class Pastime { Watch, Fish, Pause, Close, Everything };

// The names must stay in the order of the enumerators, which index them. They also become the
// suffixes of the test names.
void PrintTo(Pastime pastime, std::ostream* out)
{
    *out << std::array{"Watch", "Fish", "Pause", "Close", "Everything"}[static_cast<int>(pastime)];
}

class AquariumIncome : public AquariumTest, public testing::WithParamInterface<Pastime> {};

TEST_P(AquariumIncome, IsTheSameHoweverTheTimeIsSpent)
{
    // Copied, as a restart loads the tables again.
    const FishRow row = rowOf<FishRow>(Sardine);
    const auto period = static_cast<double>(row.collectTime);
    // The most one fish can earn: whole seconds of its period times its gold per second.
    const auto earned = static_cast<std::int64_t>(period) * row.collect;
    stockBay("");
    user().userCarry().addFish(Sardine);
    putToSea();
    tap("HoldButton");
    awaitWindow("UICarryWindow");
    tap("UIFishLayoutGroupItem");
    awaitWindow("UISendAquariumWindow");
    tap("SendButton");
    game().wait(1);
    tap("CloseButton");
    ASSERT_EQ(aquarium().getFishcount(Tank), 1);
    // The unique id of the fish in slot 1 is also the key of its scheduled work, whose start time
    // tells when earning began.
    const int uid = aquarium().getSlots(Tank).find(1)->uid;
    const DateTime sent =
        GameSchedulerManager::instance().GetScheduleWork(eScheduler::AquariumFishEnd, uid)->StartTime();

    // Passes roughly the given time in the way under test. Everything adds up to 1.1 times the
    // seconds plus 1.1 s: a fifth in the tank, a tenth away, a fifth after the back key, a tenth
    // shut down and a half away. The odd fractions keep the absences from being whole seconds.
    const auto spend = [&](double seconds) {
        switch (GetParam()) {
        case Pastime::Watch:
            enter();
            game().wait(seconds);
            tap("ExitButton");
            break;
        case Pastime::Fish:
            enter();
            tap("ExitButton");
            putToSea();
            cast();
            game().wait(seconds);
            reelIn();
            break;
        case Pastime::Pause: game().away(seconds); break;
        case Pastime::Close: game().restart(seconds); break;
        case Pastime::Everything:
            enter();
            game().wait(seconds / 5);
            game().away(seconds / 10 + 0.4);
            game().back();
            game().wait(seconds / 5);
            game().restart(seconds / 10 + 0.7);
            enter();
            game().away(seconds / 2);
            game().back();
            break;
        }
    };

    // Half-way, the safe holds what the seconds so far have earned, wherever they were spent.
    spend(period / 2);
    enter();
    // Measured from the clock, as the taps and scene changes take time too. It must stay below the
    // period, or the safe would have stopped filling. The tolerance grows with the time: 80 s
    // allow 80 / 40 + 1 = 3 seconds' worth of gold.
    const auto seconds = static_cast<std::int64_t>((TimeHelper::now() - sent).totalSeconds());
    ASSERT_LT(seconds, period);
    // Timed works count each frame in whole milliseconds, so at sixty frames a second they run 2% fast.
    EXPECT_NEAR(safe(), seconds * row.collect, (seconds / 40 + 1) * row.collect);
    tap("ExitButton");
    // Half a period has passed already, so a whole one more goes well beyond the end of earning.
    // The payout must be exactly the maximum all the same.
    spend(period);

    enter();
    const std::int64_t before = gold();
    tap("CollectButton");
    EXPECT_EQ(gold() - before, earned);
    awaitNoWindow();
    // A fish whose period has ended must add nothing more after the safe is emptied.
    game().wait(3);
    EXPECT_EQ(safe(), 0);
    EXPECT_FALSE(game().findControl("CollectButton"));
}

INSTANTIATE_TEST_SUITE_P(, AquariumIncome,
                         testing::Values(Pastime::Watch, Pastime::Fish, Pastime::Pause, Pastime::Close,
                                         Pastime::Everything),
                         testing::PrintToStringParamName());

TEST_F(AquariumTest, ADraggedDecorationIsStillThereAfterARestart)
{
    aquarium().addFish(Tank, Anchor);
    // An x of 40 lies outside the visible area, so on loading the anchor is brought back to the
    // right edge.
    aquarium().setSlotFishPos(Tank, aquarium().getSlots(Tank).find(1)->uid, {40, 0, 0});
    enterWith({Sardine});
    const Rect area = AquariumFieldMap::current()->screenWorldArea();
    EXPECT_EQ(placeOf(fishes()[0]), Vec2(area.max().x, 0)) << "It was saved on a wider screen";

    // The start point is worked out anew for each drag, because the anchor has moved since the
    // last one.
    const auto dragAnchor = [&](std::initializer_list<Vec2> way) { drag(onScreen(placeOf(fishes()[0])), way); };
    const auto expectAfterRestart = [&](Vec2 place) {
        game().restart();
        enter();
        EXPECT_LT(glm::distance(placeOf(fishes()[0]), place), 0.03f);
    };

    tap("DecoButton");
    awaitWindow("UIAquariumDecoWindow");
    // The sardine, added second, is hidden while decorations are arranged, and one move tool is
    // shown for the single anchor.
    EXPECT_FALSE(fishes()[1]->object().isActive());
    EXPECT_EQ(shown(ePool::MoveTool), 1);
    // On the sand beside the slot tray; over it, the decoration stands on the tray, where it can be seen and taken.
    dragAnchor({onScreen({-11, -6.9})});
    // The drop was at a height of -6.9, but the anchor settles on the floor of the area and keeps
    // its x.
    EXPECT_EQ(placeOf(fishes()[0]), Vec2(-11, area.min().y));
    dragAnchor({onScreen({-4, -6.9})});
    tap("DoneButton");
    EXPECT_TRUE(fishes()[1]->object().isActive());
    EXPECT_EQ(shown(ePool::MoveTool), 0);
    const Fish& anchor = *fishes()[0];
    // The position is a single point, while the tray and the gold display limit the picture as
    // drawn. Hence the skeleton's bounds are taken to world space: their lower edge must meet the
    // top of the tray.
    const Rect looks = anchor.skeletonTransform().toWorld().bounds(anchor.getBounds());
    const Rect tray = UIAquariumScene::current()->uiAquariumSlots().unfoldedScreenRect();
    const Vec2 trayTop = Camera::main()->screenToWorld(tray.max());
    EXPECT_EQ(placeOf(fishes()[0]).x, -4);
    EXPECT_NEAR(looks.y, trayTop.y, 0.01f);
    expectAfterRestart(placeOf(fishes()[0]));

    tap("DecoButton");
    awaitWindow("UIAquariumDecoWindow");
    // Right at the top, under the gold, it hangs no higher than the bottom of the controls there.
    const Rect gold = UIAquariumScene::current()->uiAquariumPanel().topScreenRects()[1];
    const Vec2 goldBottom = Camera::main()->screenToWorld(gold.min());
    dragAnchor({onScreen({goldBottom.x + 1, area.max().y})});
    EXPECT_EQ(placeOf(fishes()[0]).x, goldBottom.x + 1);
    // Fetched again, since the restart in between replaced the fish objects.
    const Fish& again = *fishes()[0];
    const Rect hanging = again.skeletonTransform().toWorld().bounds(again.getBounds());
    EXPECT_NEAR(hanging.max().y, goldBottom.y, 0.01f);
    // The anchor must keep (3, 2), the last point before the finger reaches the Done button. The
    // drag after it starts at (-8, -2), away from the anchor, and must not move it.
    dragAnchor({onScreen({3, 2}), game().control("DoneButton")});
    drag(onScreen({-8, -2}), {onScreen({-7, -3})});
    expectAfterRestart({3, 2});
}

TEST_F(AquariumTest, TheDecorationModeSaysWhereDecorationsComeFromUntilThereIsOne)
{
    // Returns whether the hint for a tank without decorations is shown. Comparing the two texts
    // for inequality requires exactly one of them to be on screen.
    const auto hintIn = [&](std::initializer_list<int> fishIds) {
        enterWith(fishIds);
        tap("DecoButton");
        awaitWindow("UIAquariumDecoWindow");
        const bool isEmpty = shows("No decorations yet. Fish them up at sea");
        EXPECT_NE(isEmpty, shows("Drag your decorations wherever you like.")) << describeScreen();
        tap("DoneButton");
        awaitNoWindow();
        tap("ExitButton");
        return isEmpty;
    };
    EXPECT_TRUE(hintIn({Sardine}));
    // The sardine from the first call is still in the tank, so this visit has both a fish and a
    // decoration.
    EXPECT_FALSE(hintIn({Anchor}));
}

TEST_F(AquariumTest, ADecorationHoldsTheTankStillForTwoSecondsAfterEachArrival)
{
    const auto secondsUntilReachable = [&] {
        putToSea();
        tap("AquariumButton");
        await("the aquarium", [] { return AquariumFieldMap::current() != nullptr; });
        const DateTime arrived = TimeHelper::now();
        // Pressed as soon as the map exists, while the tank may still be held. The key must be
        // ignored, so the map has to be there when the exit button turns up.
        game().back();
        await("the exit", [&] { return game().findControl("ExitButton").has_value(); });
        EXPECT_TRUE(AquariumFieldMap::current()) << "The back key did nothing";
        const double seconds = (TimeHelper::now() - arrived).totalSeconds();
        tap("ExitButton");
        return seconds;
    };

    aquarium().addFish(Tank, Sardine);
    // The time the scene needs without a decoration. If loading alone takes longer than 2 s, that
    // longer time is what the later visits are compared with. The second visit adds nothing new
    // and must still be held.
    const double withFish = secondsUntilReachable();
    aquarium().addFish(Tank, Anchor);
    for (int visit = 0; visit < 2; ++visit)
        EXPECT_NEAR(secondsUntilReachable(), std::max(withFish, 2.0), 0.1) << visit;
}

TEST_F(AquariumTest, FeedingForAnAdMakesHungryFishEarnAgain)
{
    enterWith({Clownfish});
    const FishRow& row = rowOf<FishRow>(Clownfish);
    // Twice the earning period, so the clownfish has surely finished and the safe holds its full
    // yield.
    game().away(row.collectTime * 2);
    game().wait(3);
    const std::int64_t hungry = safe();

    tap("FeedButton");
    tap("CloseButton");
    game().wait(3);
    EXPECT_EQ(safe(), hungry) << "An ad that was cut short feeds nobody";

    tap("FeedButton");
    watchAd();
    EXPECT_EQ(shown(ePool::FeedEffect), 1);
    game().wait(2);
    EXPECT_GT(shown(ePool::GoldCollectEffect), 0);
    EXPECT_FALSE(shows(StringHelper::get(eString::Feeding))) << "The button counts down";

    tap("FeedButton");
    // While the food lasts the button must not start another ad; seven seconds are allowed for one
    // to appear.
    EXPECT_FALSE(game().waitFor([&] { return game().findControl("ContinueButton").has_value(); }, 7));
    // Long enough for both the new earning period and the feeding time to end. The safe then holds
    // two full yields, and the button offers feeding again.
    game().away(row.collectTime + rowOf<AquariumRow>(Tank).feedTime);
    game().wait(1);
    EXPECT_EQ(safe(), 2 * hungry);
    EXPECT_TRUE(shows(StringHelper::get(eString::Feeding)));
}

TEST_F(AquariumTest, FoodThatWasFallingWhenTheGameWasLeftIsGoneOnceTheFishAreHungryAgain)
{
    user().userInfo().setNoAds(true);
    enterWith({Sardine, Clownfish});
    tap("FeedButton");
    ASSERT_EQ(shown(ePool::FeedEffect), 1);

    // After a minute the fish are still fed and the food goes on falling; after three hours they
    // are hungry and the effect has to be gone. The caption of the feed button tells the two
    // states apart.
    game().away(60);
    game().wait(0.1);
    EXPECT_EQ(shown(ePool::FeedEffect), 1) << "The fish are still fed";

    game().away(3 * 3600);
    game().wait(0.1);
    ASSERT_TRUE(shows(StringHelper::get(eString::Feeding))) << "The fish are hungry";
    EXPECT_EQ(shown(ePool::FeedEffect), 0);
}

TEST_F(AquariumTest, AnEmptyTankIsNotFedAndWithoutAdsFeedingIsImmediate)
{
    user().userInfo().setNoAds(true);
    enter();
    tap("FeedButton");
    awaitWindow("UIToastWindow");
    EXPECT_TRUE(shows(StringHelper::get(eString::AquariumEmpty)));
    awaitNoWindow();

    tap("ExitButton");
    enterWith({Sardine});
    // With the no-ads flag set there is no ad to sit through: the effect is there right after the
    // tap.
    tap("FeedButton");
    EXPECT_EQ(shown(ePool::FeedEffect), 1);
}

TEST_F(AquariumTest, BuyingNoAdsEndsTheFeedButtonsWaitForAnAd)
{
    // The ad request stalls, so the loading sign on the button stays on for as long as the game
    // waits for an ad.
    services::setBehaviour(services::Request::AdLoad, {services::Behaviour::Stall});
    enterWith({Sardine});
    const auto isWaiting = [] { return UIAquariumScene::current()->object().find("AdLoading")->isActive(); };
    ASSERT_TRUE(isWaiting());

    tap("ShopButton");
    awaitWindow("UIShopWindow");
    // Grants the offer's reward directly, without a purchase. The aquarium is still open behind
    // the shop and must react at once, not on the next visit.
    UIShopInAppLayoutGroupItem::acquire(rowOf<RewardRow>(rowOf<ShopRow>(NoAdsOffer).rewardId));
    EXPECT_FALSE(isWaiting());
    tap("UIShopWindow/CloseButton");
    tap("FeedButton");
    EXPECT_EQ(shown(ePool::FeedEffect), 1);
}

TEST_F(AquariumTest, EverySlotCanBeBoughtForItsGoldOrItsAd)
{
    // Without gold the purchase leads to a second window on top of the buy window. The back key
    // closes one at a time, and no slot may have been added.
    user().userCurrency().decreaseGold(gold());
    enter();
    const int first = aquarium().getSlotCount(Tank);
    EXPECT_EQ(cardCount(), first);
    tap("ExpandButton");
    tap("YesButton");
    awaitWindow("UINotEnoughGoldWindow");
    game().back();
    awaitWindow("UIBuyWindow");
    game().back();
    EXPECT_EQ(aquarium().getSlotCount(Tank), first);

    for (int owned = first; !aquarium().isMaxSlot(Tank); ++owned) {
        // The row whose id equals the number of slots owned describes the next slot. The player
        // receives exactly its price, so a balance of 0 afterwards shows that precisely that much
        // was taken.
        const auto& row = rowOf<AquariumSlotRow>(owned);
        user().userCurrency().increaseGold(row.price);
        tap("ExpandButton");
        awaitWindow("UIBuyWindow");
        if (row.priceType == ePriceType::Ads) {
            tap("AdsButton");
            watchAd();
        } else {
            tap("YesButton");
        }
        awaitNoWindow();
        ASSERT_EQ(aquarium().getSlotCount(Tank), owned + 1);
        ASSERT_EQ(gold(), 0);
    }
    EXPECT_GT(cardCount(), first);
    EXPECT_TRUE(game().findControl("ExitButton"));
    EXPECT_FALSE(game().findControl("ExpandButton"));
}

TEST_F(AquariumTest, MoreFishThanSlotsLoseNoFishAndNoTapFails)
{
    // A record that the game never writes, taken as it stands: no slot at all, and more fish than the tank has slots.
    const int slots = tableOf<AquariumSlotTable>().rowCount(), saved = slots + 5;
    UserAquariumData::Data record;
    auto& tank = record.aquariumDatas.emplace_back();
    tank.tableId = Tank;
    tank.safeGold = 500;
    // Up to eight different kinds, dealt out in turn: with eight, the ninth fish is of the first
    // kind again.
    std::vector<int> kinds;
    for (const FishRow* row : tableOf<FishTable>().rows())
        if (row->fishType == eFishType::Fish && kinds.size() < 8)
            kinds.push_back(row->id);
    for (int i = 0; i < saved; ++i)
        tank.fishDatas.push_back({kinds[i % kinds.size()], "", "", {}});
    const int carried = user().userCarry().count();
    // Fish in the tank plus those added to the hold since the start. Fish without a slot move to
    // the hold, so neither number alone would show a loss.
    const auto fishKept = [&] { return aquarium().getFishcount(Tank) + user().userCarry().count() - carried; };
    aquarium().setData(&record);
    // The record lists no slots, so the tank falls back to the default ones of its table row.
    EXPECT_EQ(aquarium().getSlotCount(Tank), std::ssize(rowOf<AquariumRow>(Tank).defaultSlotIds));
    EXPECT_EQ(fishKept(), saved);

    enter();
    tap("CollectButton");
    game().wait(1);
    tap("ExpandButton");
    awaitWindow("UIBuyWindow");
    game().back();
    awaitNoWindow();
    EXPECT_EQ(fishKept(), saved);
    // The total has to hold after loading as well, which shows that the moved fish were saved in
    // their new place.
    game().restart();
    awaitReadyToCast();
    EXPECT_EQ(fishKept(), saved) << "the saved records differ from the game";
}

TEST_F(AquariumTest, SellingPaysWithTheCrewsBonusAndTakesThatFishOut)
{
    const CrewRow* crew = tableOf<CrewTable>().rows().back();
    ASSERT_GT(crew->goldBonusRate, 0);
    putToSea();
    user().userCrew().acquire(crew->id);
    user().userCrew().equip(crew->id);
    enterWith({Sardine, Clownfish, Kraken});

    // The second card, twice: the third fish moves up into it.
    for (const int id : {Clownfish, Kraken}) {
        // There are still three cards after the first sale: a card stands for a slot, not for a
        // fish.
        await("the cards", [&] { return cardCount() == 3; });
        const auto controls = game().controls();
        const std::int64_t before = gold();
        // Index 1 counts on from the first slot card found, so it relies on the cards being next
        // to each other in the list of controls.
        game().tap(std::ranges::find(controls, "SlotCard", &GameState::Control::name)[1].position);
        awaitWindow("UISellWindow");
        tap("SellButton");
        awaitNoWindow();
        // The payout is in whole gold while the expected sum may have a fraction, hence the
        // tolerance of 1.
        EXPECT_NEAR(gold() - before, rowOf<FishRow>(id).price * (1.0 + crew->goldBonusRate), 1);
    }
    ASSERT_EQ(fishes().size(), 1);
    EXPECT_EQ(fishes()[0]->tableId(), Sardine);

    const std::int64_t paid = gold();
    game().restart();
    putToSea();
    EXPECT_EQ(aquarium().getFishcount(Tank), 1);
    EXPECT_EQ(gold(), paid);
}

TEST_F(AquariumTest, TheHoldAndACardPayTheWholeGoldOfTheirPriceAndBonusInSinglePrecision)
{
    struct Sale {
        int price;
        float rate;
        std::int64_t paid;
    };
    // Summed in double, 100 + 100 x 0.35 is 134.9999994 and pays 134; rounded to the nearest, 133.8 pays 134.
    const Sale sales[] = {{100, 0.35f, 135}, {100, 0.338f, 133}};
    // Changes the loaded table rows in place to get known prices and rates. The test must not
    // restart the game, as that would load the tables again.
    auto& sardine = const_cast<FishRow&>(rowOf<FishRow>(Sardine));
    auto& crew = const_cast<CrewRow&>(rowOf<CrewRow>(user().userCrew().equipId()));
    for (const Sale& sale : sales) {
        SCOPED_TRACE(format("{0} at a bonus of {1}", sale.price, sale.rate));
        sardine.price = sale.price;
        crew.goldBonusRate = sale.rate;
        // One sardine goes into the hold and the tank is then filled up with more of them,
        // including the slot that the previous round's sale left free.
        user().userCarry().addFish(Sardine);
        // Every card then holds one.
        while (aquarium().canAddFish(Tank, 1))
            aquarium().addFish(Tank, Sardine);

        putToSea();
        tap("HoldButton");
        awaitWindow("UICarryWindow");
        std::int64_t before = gold();
        tap("SellButton");
        EXPECT_EQ(gold() - before, sale.paid) << "from the hold";
        tap("CloseButton");
        awaitNoWindow();

        enter();
        before = gold();
        // Several cards share this name. Since they all hold a sardine, it makes no difference
        // which one is tapped.
        tap("SlotCard");
        awaitWindow("UISellWindow");
        tap("SellButton");
        awaitNoWindow();
        EXPECT_EQ(gold() - before, sale.paid) << "from the aquarium";
        tap("ExitButton");
    }
}

TEST_F(AquariumTest, ThereAndBackKeepsTheBoatsPlaceAndTheTimeOfDay)
{
    putToSea();
    sailPast(12);
    game().wait(20);
    const float x = player().position().x;
    enterWith({Sardine});
    const float timeOfDay = user().userInfo().curDayEvaluate;
    // Makes sure that the day has moved on from its starting value; otherwise a reset on return
    // would go unnoticed.
    EXPECT_GT(std::abs(timeOfDay - PlayScene::groundRow().dayEvaluate), 0.01f);

    // A minute in the aquarium must not advance the time of day at sea. The two back presses
    // follow directly on each other, and the second has to be ignored while the scene is already
    // changing.
    game().wait(60);
    game().back();
    game().back();
    await("the sea", [] { return PlayScene::current() != nullptr; });
    EXPECT_NEAR(PlayScene::current()->dayController().dayEvaluate(), timeOfDay, 0.002f);
    putToSea();
    EXPECT_NEAR(player().position().x, x, 0.01f);
    EXPECT_TRUE(PlayScene::isBackFromAquarium()) << "The second key started no second switch";
    // Nothing from the aquarium, neither the fish nor its gold effects, may still be taken from
    // the pools at sea.
    EXPECT_EQ(shown("Sardine") + shown(ePool::GoldCollectEffect), 0);
}

TEST_F(AquariumTest, TheBackKeyClosesEachWindowAndTheHudReturns)
{
    enterWith({Kraken});
    // While a window is open the exit button is hidden. After the back key it must return and the
    // time scale must be 1 again, in case the window had stopped the game.
    const auto closes = [&](const std::string& window) {
        awaitWindow(window);
        EXPECT_FALSE(game().findControl("ExitButton")) << window;
        game().back();
        awaitNoWindow();
        EXPECT_EQ(game().state().timeScale, 1) << window;
        EXPECT_TRUE(game().findControl("ExitButton")) << window;
    };

    // The fish swims, so the test waits until it is near the middle, clear of the controls at the
    // sides, and then taps where it is at that moment.
    await("the fish to be in the clear", [] { return std::abs(placeOf(fishes()[0]).x) < 6; });
    game().tap(onScreen(placeOf(fishes()[0])));
    closes("UIFishInfoWindow");
    for (const auto& [button, window] : {std::pair{"TipButton", "UIAquariumTipWindow"},
                                         {"DecoButton", "UIAquariumDecoWindow"},
                                         {"ShopButton", "UIShopWindow"},
                                         {"PhotoButton", "UIScreenShotWindow"}}) {
        tap(button);
        closes(window);
    }

    tap("FoldButton");
    game().wait(1);
    // Folding removes the cards from the controls, and the second tap brings back three, one for
    // each slot, although the tank holds a single fish.
    EXPECT_EQ(cardCount(), 0);
    tap("FoldButton");
    game().wait(1);
    EXPECT_EQ(cardCount(), 3);
}

} // namespace
