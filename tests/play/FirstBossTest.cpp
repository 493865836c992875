// A player who is told which bait the first boss wants finds that bait in the shop by what the shop says of it.

#include "engine/ui/Label.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GoalTables.h"
#include "game/menus/shop/UIShopWindow.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/ui/list/UILayoutGroup.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/fish/Fish.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/Player.h"
#include "tests/play/FishingTest.h"
#include "tools/drive/autopilot/CastPlan.h"
#include "tools/drive/autopilot/Errands.h"

#include <regex>

namespace {

constexpr int Bay = 1;

/// The first run of stars in a text, or nothing.
std::string firstGradeIn(const std::string& text)
{
    std::smatch grade;
    return std::regex_search(text, grade, std::regex("(★)+")) ? grade.str() : "";
}

class FirstBossTest : public FishingTest {
protected:
    enum class Outcome { Refused, Landed, Missed };

    static UserOptionItem& box() { return user().userOptionItem(); }
    static const FishRow& boss() { return rowOf<FishRow>(tableOf<BossQuestTable>().getRowByMap(Bay)->fishId); }

    void buyUntil(Purchase::Kind kind, const std::function<bool()>& isEnough)
    {
        while (!isEnough()) {
            const std::vector<Purchase> offers = nextPurchases();
            const auto offer = std::ranges::find(offers, kind, &Purchase::kind);
            ASSERT_NE(offer, offers.end());
            m_errands.buy(*offer);
            m_hands.returnToSea();
        }
    }

    /// Sails to where the boss lives and casts at it, as the autopilot of the long plays does, and reels in whatever
    /// bites. Anything else that is caught is kept.
    Outcome castAtBoss()
    {
        m_hands.returnToSea();
        if (user().userCarry().count() >= user().userStatus().maxCarry())
            m_errands.sellCatch();
        const auto plan = sailToBoss();
        if (!plan) {
            game().wait(5);
            return Outcome::Missed;
        }
        game().press(game().control("FishingButton"));
        game().wait(castPowerFor(plan->aim) / 1.2);
        game().release();
        awaitFishingState("Reeling");

        game().waitFor([&] { return game().state().fishingState != "Reeling" || hook().hangedFish(); }, 40);
        if (game().state().fishingState == "Fail" && isBossTurningAway()) {
            game().waitFor([&] { return std::ranges::any_of(game().texts(), isRefusal); }, 2);
            const std::vector<std::string> texts = game().texts();
            const auto refusal = std::ranges::find_if(texts, isRefusal);
            m_refusal = refusal == texts.end() ? "" : *refusal;
            m_hands.returnToSea();
            return Outcome::Refused;
        }
        if (game().state().fishingState == "Reeling") {
            const bool isHooked = static_cast<bool>(hook().hangedFish());
            reelIn();
            if (isHooked && game().waitFor([&] { return isOpen("UISuccessWindow"); }, 10) &&
                hook().hangedFish()->tableId() == boss().id)
                return Outcome::Landed;
        }
        m_hands.returnToSea();
        return Outcome::Missed;
    }

    /// Plans the cast at the boss, as the autopilot does, and anchors where it is to be made.
    std::optional<CastPlan> sailToBoss()
    {
        m_hands.returnToSea();
        const auto plan = planCast([](const FishRow& fish) { return fish.id == boss().id ? 1.f : 0.f; });
        for (int tries = 0; plan && tries < 3 && std::abs(plan->boatX - player().position().x) > 0.5f; ++tries) {
            m_hands.sailTo(plan->boatX);
            m_hands.returnToSea();
        }
        return plan;
    }

    /// Whether a full swing takes the hook down to where the boss lives. A shorter line leaves the bait hanging among
    /// the smaller fish above it, which eat it up before the boss comes by.
    bool lineReachesBoss()
    {
        std::optional<CastPlan> plan;
        for (int tries = 0; !plan && tries < 10; ++tries)
            if (plan = sailToBoss(); !plan)
                game().wait(5);
        EXPECT_TRUE(plan) << "the boss is nowhere to be seen";
        return !plan || castPowerFor(plan->aim) < 1;
    }

    static bool isRefusal(const std::string& text) { return text.starts_with("This one wants"); }

    /// What a player sees: the boss was the fish at the bait, and swims off with its last bite.
    static bool isBossTurningAway()
    {
        return std::ranges::any_of(FishingFieldMap::current()->getFishesEnumerator(), [](const auto& entry) {
            return entry.second->tableId() == boss().id &&
                   entry.second->getCurStateCase() == Fish::eState::EatAndReturn;
        });
    }

    /// Reads the bait shelf of the shop, and gives the name of the bait whose description first names `grade`: a
    /// description names the bait's own grade before what it lands.
    std::string baitNaming(const std::string& grade)
    {
        m_hands.returnToSea();
        tap("ShopButton");
        awaitWindow("UIShopWindow");
        tap("ItemTab");
        game().wait(0.6);
        const Ref<Object> shelf = UIShopWindow::current()->object().find("BaitShelf");
        std::vector<std::string> names;
        for (const auto& card : shelf->getAllInChildren<UILayoutGroupItem>()) {
            const std::string desc = card->object().find("Desc")->get<Label>()->text();
            if (card->object().isActive() && firstGradeIn(desc) == grade)
                names.push_back(card->object().find("Name")->get<Label>()->text());
        }
        EXPECT_EQ(names.size(), 1u) << "baits whose description names " << grade;
        return names.empty() ? "" : names.front();
    }

    Hands m_hands{game()};
    Errands m_errands{m_hands};
    std::string m_refusal;
};

// A new player's tackle and gold enough for a boat that reaches the boss, a rod that holds it and a line that takes the
// bait down to it, which are bought by touch like everything else.
TEST_F(FirstBossTest, TheBaitThatTheRefusalNamesLandsTheBoss)
{
    user().userCurrency().increaseGold(20'000);
    putToSea();
    buyUntil(Purchase::Kind::Boat, [] { return user().userBoat().equipId() >= 2; });
    buyUntil(Purchase::Kind::Rod, [] { return user().userStatus().power() >= boss().power; });
    buyUntil(Purchase::Kind::Line, [&] { return lineReachesBoss(); });

    Outcome outcome = Outcome::Missed;
    for (int cast = 0; cast < 20 && outcome == Outcome::Missed; ++cast)
        outcome = castAtBoss();
    ASSERT_EQ(outcome, Outcome::Refused) << "the boss never came to the bait";
    const std::string grade = firstGradeIn(m_refusal);
    ASSERT_FALSE(grade.empty()) << m_refusal;

    const std::string bait = baitNaming(grade);
    ASSERT_FALSE(bait.empty());
    const OptionItemRow& row = *tableOf<OptionItemTable>().findRow(
        [&](const OptionItemRow& item) { return StringHelper::get(item.nameId) == bait; });
    // A few, as the smaller fish take their bites too.
    const auto stock = [&] {
        m_hands.pursue("buy " + bait, [&] { return box().getCount(row.id) >= 5; },
                       {named("ShopButton"), named("ItemTab"), onCard(bait, "BuyButton")});
        m_hands.pursue("put on " + bait, [&] { return box().isEquip(row.id); },
                       {named("ShopButton"), named("ItemTab"), onCard(bait, "EquipButton")});
    };
    stock();

    for (int cast = 0; cast < 30 && outcome != Outcome::Landed; ++cast) {
        if (box().getCount(row.id) == 0)
            stock();
        outcome = castAtBoss();
        ASSERT_NE(outcome, Outcome::Refused) << m_refusal << " after buying " << bait;
    }
    ASSERT_EQ(outcome, Outcome::Landed);
    keepFish();
    EXPECT_TRUE(user().userCatalog().containFish(boss().id));
    for (const OptionItemRow* item : tableOf<OptionItemTable>().rows())
        if (item->eAbilityType == eAbilityType::BaitGrade && item->id != row.id) {
            EXPECT_EQ(box().getCount(item->id), 0) << StringHelper::get(item->nameId);
        }
}

} // namespace
