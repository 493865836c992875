/*
 * Lets the autopilot play the game and checks that it can be won, at a bearable pace, and that its
 * fish can be landed. The autopilot acts through the driver and keeps a diary of timed entries,
 * which the tests search by kind to measure progress. Tests that skip the early game first raise
 * the saved player to the best equipment, then restart before handing over to the autopilot. Times
 * are in seconds of play.
 */
#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "tests/play/PlayTest.h"
#include "tools/drive/autopilot/Autopilot.h"

#include <iostream>

namespace {

using Kind = Autopilot::Entry::Kind;

constexpr double Minute = 60, Hour = 60 * Minute;

/// LUREWICK_SEED plays another game than the usual one.
DriverOptions seeded()
{
    const char* seed = std::getenv("LUREWICK_SEED");
    // A seed that is not a number makes stoull throw, which fails the test before the game starts.
    return {.seed = seed ? std::stoull(seed) : 1};
}

std::string clockOf(double seconds)
{
    // Drops the fraction: 3725.9 s becomes 3725 and prints as 1:02:05.
    const auto whole = static_cast<int>(seconds);
    return format("{0}:{1:D2}:{2:D2}", whole / 3600, whole / 60 % 60, whole % 60);
}

/// Prints the timeline. LUREWICK_DIARY adds every cast and sale, for whoever tunes the tables.
void printEntry(const Autopilot::Entry& entry)
{
    // Indexed by the number of the entry's kind, so the verbs must keep the order of that enum.
    const char* const verbs[] = {"caught", "baited with", "missed", "sold", "bought", "reached", "beat"};
    // Relies on that order too: kinds from Purchase on are printed regardless, those before it
    // just for the diary.
    if (entry.kind >= Kind::Purchase || std::getenv("LUREWICK_DIARY"))
        std::cout << format("{0} {1} {2}", clockOf(entry.seconds), verbs[static_cast<int>(entry.kind)], entry.what)
                  << (entry.gold ? format(" ({0})", entry.gold) : "") << std::endl;
}

class AutopilotTest : public PlayTest {
protected:
    AutopilotTest() : PlayTest(seeded()) { m_autopilot.onEntry = printEntry; }

    void TearDown() override
    {
        // The game still runs here; it quits in the base destructor, after which there would be no
        // screen to describe.
        if (HasFailure())
            std::cout << describeScreen() << '\n';
    }

    std::vector<double> timesOf(Kind kind) const
    {
        // Keeps the order of the diary, which lets callers take the first element as the first
        // event.
        std::vector<double> times;
        for (const Autopilot::Entry& entry : m_autopilot.diary())
            if (entry.kind == kind)
                times.push_back(entry.seconds);
        return times;
    }

    static User& user() { return User::instance(); }

    /// A player past the tutorial, with gold to spare, the best tackle and the best boat, in a game started anew.
    void equipTheBest()
    {
        // The user data is changed directly, so it must have been read first.
        await("the saves to be read", [] { return user().isInitialized(); });
        user().userInfo().setShowCartoon(true);
        user().userTutorial().completeAll();
        user().userCurrency().increaseGold(100'000'000);
        for (UserGearLevel* gear :
             std::initializer_list<UserGearLevel*>{&user().userRod(), &user().userReel(), &user().userFishLine()})
            while (!gear->isMaxLevel())
                gear->upgrade();
        // Takes the last row of the table for the best boat; a new row at the end changes what
        // these tests sail with.
        const int bestBoat = tableOf<BoatTable>().rows().back()->id;
        user().userBoat().acquire(bestBoat);
        user().userBoat().equip(bestBoat);
    }

    void restart()
    {
        game().restart();
        await("the saves to be read", [] { return user().isInitialized(); });
    }

    // Built after the base class, so the driver exists, and destroyed before it. A restart keeps
    // the same driver, so the reference stays good.
    Autopilot m_autopilot{game()};
};

TEST_F(AutopilotTest, FollowsTheTutorialToAFirstSaleWithinFiveMinutes)
{
    EXPECT_TRUE(m_autopilot.playUntil([&] { return !timesOf(Kind::Sale).empty(); }, 5 * Minute));
}

TEST_F(AutopilotTest, EarnsTheSummonOfTheFishThatItHunts)
{
    equipTheBest();
    restart();
    const NormalSummonRow& summon = *tableOf<NormalSummonTable>().rows().front();
    const int quarry = rowOf<SummonRow>(summon.summonLinkId).fishLinkId;
    // Starting from zero proves that the summon is earned during the hunt and not left over from
    // the setup.
    ASSERT_EQ(user().userSummon().getConditionCount(summon.id).count, 0);

    EXPECT_TRUE(m_autopilot.hunt(quarry, 20 * Minute));
    // Diary entries hold the displayed name, so the fish asked for is compared by its text and not
    // by its id.
    const std::string asked = StringHelper::get(rowOf<FishRow>(summon.conditionFishLinkId).nameId);
    const auto isAsked = [&](const Autopilot::Entry& entry) {
        return entry.kind == Kind::Catch && entry.what == asked;
    };
    EXPECT_GE(std::ranges::count_if(m_autopilot.diary(), isAsked), summon.maxConditionCount);
}

using LongPlaythrough = AutopilotTest;

// The alias gives the long tests a suite name of their own on the same fixture, so a filter can
// pick them out.
TEST_F(LongPlaythrough, FromANewGameToTheLastBoss)
{
    ASSERT_TRUE(m_autopilot.playUntil(Autopilot::hasFinished, 8 * Hour));
    const double end = game().playedSeconds();

    std::vector<double> purchases = timesOf(Kind::Purchase);
    // The end counts as a last purchase, so a long stretch after the final one is measured too.
    purchases.push_back(end);
    double longestWait = 0, last = 0;
    for (double time : purchases)
        longestWait = std::max(longestWait, time - std::exchange(last, time));
    // With no sale or arrival, at() throws and fails the test instead of reading past the end.
    const double firstSale = timesOf(Kind::Sale).at(0), secondGround = timesOf(Kind::Arrival).at(0);
    std::cout << format("First sale {0}, second ground {1}, finished {2}, longest wait for something new {3}; "
                        "{4} catches, {5} used as bait, {6} empty casts\n",
                        clockOf(firstSale), clockOf(secondGround), clockOf(end), clockOf(longestWait),
                        timesOf(Kind::Catch).size(), timesOf(Kind::Bait).size(), timesOf(Kind::Miss).size());

    EXPECT_LE(firstSale, 5 * Minute);
    EXPECT_LE(secondGround, 30 * Minute);
    // Finishing too soon fails as well: the tables should last between three and eight hours.
    EXPECT_GE(end, 3 * Hour);
    EXPECT_LE(end, 8 * Hour);
    EXPECT_LT(longestWait, 20 * Minute);
}

TEST_F(LongPlaythrough, EveryFishAndDecorationCanBeLanded)
{
    equipTheBest();
    // Makes one call for each fish that a summon asks for, so the hunts below need not earn the
    // summons first.
    for (const NormalSummonRow* summon : tableOf<NormalSummonTable>().rows())
        for (int i = 0; i < summon->maxConditionCount; ++i)
            user().userSummon().setConditionCount(summon->conditionFishLinkId);
    restart();

    double longest = 0;
    std::string slowest;
    // The member pointer chooses the column of habitats, so one loop serves both ordinary and
    // event maps. A fish with several habitats is hunted in each.
    const auto landAll = [&](std::vector<int> FishRow::*habitats, int mapId) {
        for (const FishRow* fish : tableOf<FishTable>().rows())
            if (std::ranges::count(fish->*habitats, mapId)) {
                const double start = game().playedSeconds();
                // An expectation, not an assertion, so one fish that gets away does not keep the
                // others from being tried.
                EXPECT_TRUE(m_autopilot.hunt(fish->id, 9 * Minute)) << fish->spriteName;
                if (game().playedSeconds() - start > longest)
                    std::tie(longest, slowest) = std::pair(game().playedSeconds() - start, fish->spriteName);
            }
    };
    for (const MapRow* map : tableOf<MapTable>().rows()) {
        m_autopilot.travelTo(map->id);
        landAll(&FishRow::habitatMapIds, map->id);
    }
    for (int day = 0; day < 7; ++day) {
        // Moves the clock on by a day before each visit, so seven rounds cover a whole week of
        // event maps.
        game().restart(24 * Hour);
        // Enter first: the id of the current event map is read on the next line.
        m_autopilot.enterEventMap();
        landAll(&FishRow::habitatEventMapIds, user().userEventMap().curEventMapId);
    }

    std::cout << format("Hunted for {0}, the longest {1} for {2}\n", clockOf(game().playedSeconds()), clockOf(longest),
                        slowest);
    EXPECT_EQ(user().userCatalog().fishCount(), user().userCatalog().maxFishCount());
    EXPECT_EQ(user().userCatalog().decoCount(), user().userCatalog().maxDecoCount());
}

} // namespace
