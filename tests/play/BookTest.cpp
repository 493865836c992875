/*
 * Plays the book window through taps on the running game: the map, boss, catalog and friends
 * pages. The tests change the user's data directly to reach a situation, open the book on one tab
 * with openBook, then check the texts and objects on the screen as well as the data behind them. A
 * voyage ends in awaitArrival, which leaves the boat at sea so that the book can be opened again.
 * The window and the day's event are looked up anew at each use, because windows close, games
 * restart and days pass in mid test.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Touch.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/tables/MapTables.h"
#include "game/menus/book/UIBookWindow.h"
#include "game/menus/book/UIFriendTabWindow.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/social/GameSocialManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/carry/UIFishLayoutGroup.h"
#include "game/world/field/SummonManager.h"
#include "game/world/play/PlayScene.h"
#include "tests/play/FishingTest.h"

namespace {

// These are MapTable ids as well as places in the row of map cards.
constexpr int Bay = 1, Reef = 2, Kelp = 3;
constexpr int Sardine = 101, Goby = 102;

// Goes through the row's nameId, so the expectations follow the tables when a fish is renamed.
std::string fishName(int id)
{
    return StringHelper::get(rowOf<FishRow>(id).nameId);
}

class BookTest : public FishingTest {
protected:
    static Ref<UIBookWindow> book() { return gameUI().getWindowByPath<UIBookWindow>(eWindow::BookWindow); }
    static bool isShown(const std::string& path) { return book()->object().find(path)->isActive(); }
    // Reads the id afresh, so the result changes with the day. The event test relies on this when
    // it compares row addresses a day later.
    static const EventMapRow& todaysEvent() { return rowOf<EventMapRow>(user().userEventMap().admissionEventMapId()); }

    void openBook(const std::string& tab)
    {
        putToSea();
        tap("BookButton");
        tap(tab);
        game().wait(0.6);
    }

    /// Taps the nth, from the left, of the controls of that name.
    void tapNth(const std::string& name, int index)
    {
        // Several controls may share the name, so only their order along x tells them apart. The
        // index counts from 0.
        auto controls = game().controls();
        std::erase_if(controls, [&](const auto& control) { return control.name != name; });
        std::ranges::sort(controls, {}, [](const auto& control) { return control.position.x; });
        // at() throws when there are too few such controls, which fails the test instead of
        // tapping somewhere else.
        game().tap(controls.at(index).position);
        game().wait(0.6);
    }

    /// The event map's card is the first, so a ground's id is its place.
    void tapMap(int place)
    {
        const Ref<Object> cards = book()->object().find("MapPage/Content");
        // The card is matched by identity, not by name. One that is not reachable gets no tap and
        // raises no error, so the caller's next step has to show the effect.
        for (const ReachableControl& control : reachableControls())
            if (control.object == Ref(cards->child(place)))
                // On its picture, clear of the fish and the button below.
                game().tap({control.position.x, 300});
        game().wait(0.6);
    }

    // Compares addresses, so the row must be the table's own and not a copy, and must be fetched
    // after the last restart.
    void awaitArrival(const GroundRow& row)
    {
        await("the other waters", [&] {
            return PlayScene::current() && game().state().playState == "Idle" && &PlayScene::groundRow() == &row;
        });
        putToSea();
    }

    // Needs the book open on its map page, and a ground that asks for a yes before sailing.
    void sailTo(int place, const GroundRow& row)
    {
        tapMap(place);
        tap("YesButton");
        awaitArrival(row);
    }

    /// The catalog's icons that are on the screen, by fish.
    static std::map<int, Ref<Object>> trophies()
    {
        // A snapshot: scrolling changes which icons are active, so it has to be taken again after
        // the wheel has turned.
        std::map<int, Ref<Object>> found;
        for (const auto& icon : book()->object().find("Case")->getAllInChildren<UIFishLayoutGroupItem>())
            if (icon->object().isActive())
                found[icon->tableId()] = icon->object();
        return found;
    }

    // Throws for a fish that is scrolled out of sight. A caught fish is expected in white, one not
    // yet caught in black.
    static Color tintOf(int fishId) { return trophies().at(fishId)->find("FishIcon")->get<Image>()->color(); }
};

TEST_F(BookTest, CatchingABossOpensTheNextGroundAndThePlayerSailsThereAndBack)
{
    openBook("MapTab");
    EXPECT_TRUE(shows("catch this fish: " + fishName(rowOf<MapRow>(Reef).openConditionFishId)));
    // None of the three cards may ask to sail, so the list of windows still holds the book alone.
    for (const int place : {0, Bay, Reef})
        tapMap(place);
    ASSERT_EQ(game().state().windows, std::vector<std::string>{"UIBookWindow"}) << "locked, or already here";
    EXPECT_FALSE(isShown("MapTab/Dot"));

    // No fish is landed here: the condition is met in the catalog, and the restarted game has to
    // announce the ground from what was saved.
    user().userCatalog().addFish(rowOf<MapRow>(Reef).openConditionFishId);
    game().restart();
    awaitWindow("UIImageToastWindow");
    openBook("MapTab");
    EXPECT_TRUE(isShown("MapTab/Dot"));
    // Declining has to lead back to the book, from where the card's button asks the same question.
    tapMap(Reef);
    tap("NoButton");
    awaitWindow("UIBookWindow");
    tap("SailButton");
    tap("YesButton");
    // A first visit shows this window. sailTo does not wait for it, so the steps are written out
    // here.
    awaitWindow("UIObserveMapWindow");
    awaitArrival(rowOf<MapRow>(Reef));
    EXPECT_TRUE(user().userMap().isEntry(Reef));

    // The boss page opens on the ground the player is at, so Reef's boss also shows that the place
    // outlived the restart.
    game().restart();
    openBook("BossTab");
    EXPECT_TRUE(shows(fishName(tableOf<BossQuestTable>().getRowByMap(Reef)->fishId)));
    tap("MapTab");
    game().wait(0.6);
    sailTo(Bay, rowOf<MapRow>(Bay));
    EXPECT_EQ(game().state().timeScale, 1);
}

TEST_F(BookTest, TheEventMapAdmitsOnceForFreeOnceForAnAdAndFreelyWhileItRuns)
{
    // With the conditions met and the grounds entered beforehand, the trips below are plain sailTo
    // calls without a first-visit window.
    for (const EventMapRow* row : tableOf<EventMapTable>().rows())
        user().userCatalog().addFish(row->openConditionFishId);
    for (const MapRow* row : tableOf<MapTable>().rows()) {
        user().userMap().acquire(row->id);
        user().userMap().entry(row->id);
    }
    // Both references stay good because this test does not restart the game, which would load the
    // tables anew.
    const EventMapRow& event = todaysEvent();
    const MapRow& bay = rowOf<MapRow>(Bay);

    openBook("MapTab");
    EXPECT_TRUE(shows("Free (1/1)"));
    sailTo(0, event);
    openBook("BossTab");
    EXPECT_TRUE(shows(fishName(tableOf<BossQuestTable>().getRowByMap(Bay)->fishId))) << "the ground that was left";
    tap("MapTab");
    game().wait(0.6);
    EXPECT_TRUE(isShown("EventMapCard/CurPanel") && isShown("EventMapCard/Time"));
    sailTo(Bay, bay);

    // The card follows the clock while the book is open.
    openBook("MapTab");
    // While the event runs the card can be sailed to, but shows no count of entries.
    EXPECT_TRUE(game().findControl("EventMapCard/SailButton") && !shows("/1)"));
    // Staying away for the whole event time ends the free visit.
    game().away(event.eventTime);
    // The flag is set behind the window's back, so the book is closed and opened again to draw the
    // card anew.
    user().userInfo().setNoAds(true);
    tap("UIBookWindow/CloseButton");
    openBook("MapTab");
    EXPECT_TRUE(shows(StringHelper::get(eString::NoAdsBonus)) && !shows("/1)")) << "a no-ads player's entry left";
    user().userInfo().setNoAds(false);
    tap("AdsSailButton");
    tap("YesButton");
    // Closing the ad early must not use up the entry: the count stays at 1, and the next try goes
    // through with ContinueButton.
    tap("AdCard/CloseButton");
    awaitWindow("UIBookWindow");
    EXPECT_EQ(user().userEventMap().admissionCount(), 1);
    tap("AdsSailButton");
    tap("YesButton");
    tap("ContinueButton");
    awaitArrival(event);

    // The second visit allows a free return too.
    openBook("MapTab");
    sailTo(Bay, bay);
    openBook("MapTab");
    sailTo(0, event);
    // Three trips have been made, but the last fell within the running visit, so only the free
    // entry and the one for the ad count.
    EXPECT_EQ(user().userEventMap().admissionCount(), 2);
    openBook("MapTab");
    sailTo(Bay, bay);

    openBook("MapTab");
    // The book stays open while the second visit runs out, so the card has to lock by itself.
    game().away(event.eventTime);
    game().wait(0.1);
    EXPECT_TRUE(shows("(0/1)") && isShown("EventMapCard/Lock"));
    EXPECT_FALSE(isShown("MapTab/Dot"));
    tapMap(0);
    EXPECT_FALSE(isOpen("UIMessageWindow"));

    // A full day always crosses midnight, whatever the hour at which the test runs.
    game().away(24 * 3600);
    game().wait(0.1);
    ASSERT_NE(&todaysEvent(), &event);
    EXPECT_TRUE(shows(StringHelper::get(todaysEvent().mapNameId)) && shows("(1/1)"));
    EXPECT_TRUE(isShown("MapTab/Dot"));
}

TEST_F(BookTest, ABossPaysItsBountyOnce)
{
    // A copy, as a restart loads the tables anew.
    const BossQuestRow boss = *tableOf<BossQuestTable>().getRowByMap(Kelp);
    user().userBossQuest().setHuntedByFish(boss.fishId);
    openBook("BossTab");
    const std::int64_t before = game().state().gold;
    // The dot tells of the waiting reward although the page opens on another boss, one still
    // wanted.
    EXPECT_TRUE(isShown("BossTab/Dot") && isShown("WantedStamp"));
    EXPECT_FALSE(game().findControl("RewardButton")) << "the bay's boss is still at large";

    // The buttons start with ground 1 and the index with 0, so Kelp, 3, is button 2.
    tapNth("BossGround", Kelp - 1);
    EXPECT_TRUE(shows(fishName(boss.fishId)) && isShown("CaughtStamp"));
    tap("RewardButton");
    awaitWindow("UIGoldToastWindow");
    awaitWindow("UIBookWindow");
    EXPECT_EQ(game().state().gold, before + boss.reward);
    EXPECT_FALSE(isShown("BossTab/Dot"));

    // The claim must be saved together with the gold, or the button would come back and pay again.
    game().restart();
    openBook("BossTab");
    tapNth("BossGround", Kelp - 1);
    EXPECT_TRUE(isShown("CaughtStamp"));
    EXPECT_FALSE(isShown("RewardButton"));
    EXPECT_EQ(game().state().gold, before + boss.reward);
}

TEST_F(BookTest, TheCatalogHoldsEveryFishAndKeepsUpWithTheCatches)
{
    const int fishCount = user().userCatalog().maxFishCount(), decoCount = user().userCatalog().maxDecoCount();
    user().userCatalog().addFish(Sardine);
    openBook("CatalogTab");
    EXPECT_TRUE(shows(format("1/{0}", fishCount)));
    EXPECT_EQ(tintOf(Sardine), Color::white());
    EXPECT_EQ(tintOf(Goby), Color::black());
    tap("UIBookWindow/CloseButton");
    awaitNoWindow();

    user().userCatalog().addFish(Goby);
    openBook("CatalogTab");
    EXPECT_TRUE(shows(format("2/{0}", fishCount)));
    EXPECT_EQ(tintOf(Goby), Color::white());

    tap("Place1/Trophy");
    awaitWindow("UIFishInfoWindow");
    EXPECT_TRUE(shows("Found in") && game().state().timeScale == 0);
    game().back();
    awaitWindow("UIBookWindow");

    // Only the icons on the screen are active, so the ids are gathered while scrolling. The set
    // drops those seen in more than one turn.
    std::set<int> seen;
    for (int turn = 0; turn < 30; ++turn) {
        for (const auto& [id, icon] : trophies())
            seen.insert(id);
        game().wheel({700, 450}, -1);
        game().wait(0.3);
    }
    EXPECT_EQ(std::ssize(seen), fishCount);

    tap("DecoTab");
    game().wait(0.6);
    EXPECT_TRUE(shows(format("0/{0}", decoCount)));
    // No scrolling here: the decorations have to fit on the screen together.
    EXPECT_EQ(std::ssize(trophies()), decoCount);
}

/// A social network on which the player has friends.
class Club : public KLib::SocialPlatform {
public:
    // The test builds the saved friends from the same ids, "0" to "11", so both lists depend on
    // this number.
    static constexpr int Members = 12;

    ePlatform type() const override { return ePlatform::FaceBook; }
    // There is no separate flag: the player counts as logged in once login has filled the list.
    bool isLoggedIn() const override { return friendCount() > 0; }
    void login(LoginCallback callback) override
    {
        // Emptied first, so that a second login leaves twelve friends and not twenty-four.
        setFriends({}, {});
        for (int i = 0; i < Members; ++i)
            addFriend(type(), toText(i), format("Friend {0}", i), Sprite::find("icon_crew"), false);
        callback(true, "");
    }
};

TEST_F(BookTest, TheFriendsPageWorksThoughNoTabLeadsToIt)
{
    openBook("BossTab");
    EXPECT_EQ(book()->object().find("TabBar")->getAllInChildren<UIBookWindowTabItem>().size(), 4u);
    GameSocialManager::instance().createPlatform<Club>(nullptr);
    UserFriendSummonData::Data known;
    for (int i = 0; i < Club::Members; ++i)
        known.friendDatas.push_back({KLib::eSocialPlatform::FaceBook, toText(i)});
    user().userFriendSummon().setData(known);
    // No tab does this, so the pages are swapped by hand, and the friends page is active before it
    // is initialized.
    book()->object().find("BossPage")->setActive(false);
    book()->friendTabWindow()->object().setActive(true);
    book()->friendTabWindow()->initialize();
    tap("FriendPage/SignInButton");

    const int needed = GameTableManager::instance().getCommonIntValue(eCommon::FriendSummonConditionCount);
    for (int i = 0; i < needed; ++i) {
        // The summon must stay out of reach until the last confirmation needed has been given.
        EXPECT_FALSE(game().findControl("FriendSummon/SummonButton"));
        tap("ConfirmButton");
        game().wheel({300, 450}, -1);
        game().wait(0.5);
    }
    // One confirmation more than needed brings a toast and leaves the count as it was.
    tap("ConfirmButton");
    awaitWindow("UIToastWindow");
    EXPECT_EQ(user().userFriendSummon().confirmCount(), needed);

    tap("FriendSummon/SummonButton");
    tap("YesButton");
    awaitWindow("UIObserveSummonWindow");
    EXPECT_EQ(SummonManager::instance().curSummonedId(), rowOf<FriendSummonRow>(1).summonLinkId);
    // A summon spends the confirmations, so the next one starts from 0.
    EXPECT_EQ(user().userFriendSummon().confirmCount(), 0);
    putToSea();
}

} // namespace
