/*
 * Checks the rules of the player's data through the objects reached from user(), with small JSON
 * tables standing behind them. The fixture defines those tables first, and each test then changes
 * one or two objects and reads the result back, often from a different object than the one it
 * changed. Tests about saving call relaunch() in between and fetch the objects from user() again,
 * so they see what was loaded. The last test queries the tables directly.
 */
#include "tests/game/support/UserTest.h"

namespace {

class UserRulesTest : public UserTest {
protected:
    void SetUp() override
    {
        // Level 2 has neither a price nor a nextId, which makes it the end of the upgrade chain.
        defineTable(
            "FishLine",
            R"([{"id":1,"level":1,"length":10,"upgradePrice":5000,"nextId":2},{"id":2,"level":2,"length":100}])");
        defineTable("Reel", R"([{"id":1,"level":1,"lengthPercent":0.5}])");
        // Both items share one ability type, so they compete for the same slot; the values 6 and 9
        // tell which one is equipped.
        defineTable(
            "OptionItem",
            R"([{"id":1,"maxCount":3,"eAbilityType":5,"abilityValue":6},{"id":2,"maxCount":3,"eAbilityType":5,"abilityValue":9}])");
        defineTable("NormalSummon", R"([{"id":1,"summonLinkId":111,"conditionFishLinkId":104,"maxConditionCount":2}])");
        defineTable("Tutorial", R"([{"id":1,"nextId":2},{"id":2,"nextId":5},{"id":5},{"id":200}])");
        // Quests 1 and 2 share fish 102, and quests 2, 3 and 4 share a slot but sit on maps 1, 2
        // and 3.
        defineTable("Quest",
                    R"([{"id":1,"fishIds":[101,102],"mapId":1},{"id":2,"eQuestSlot":1,"fishIds":[102,108],"mapId":1},
                                 {"id":3,"eQuestSlot":1,"fishIds":[201],"mapId":2},{"id":4,"eQuestSlot":1,"fishIds":[301],"mapId":3}])");
        // Runs last so that the tables above are already defined when the base class sets up.
        UserTest::SetUp();
    }
};

TEST_F(UserRulesTest, AnUpgradeNeedsTheGoldAndChangesTheStatus)
{
    UserFishLine& line = user().userFishLine();
    UserCurrency& wallet = user().userCurrency();
    // Adding the difference lands on 4999 whatever the starting balance, one short of the price of
    // 5000.
    wallet.increaseGold(4999 - wallet.gold());
    EXPECT_FALSE(line.canUpgrade());
    wallet.increaseGold(1);
    EXPECT_TRUE(line.canUpgrade());
    user().userStatus().setDamage();

    line.upgrade();
    // A second call at the last level must change nothing.
    line.upgrade();

    EXPECT_TRUE(line.isMaxLevel() && !line.canUpgrade());
    // The line's 100 plus the reel's 50 percent gives 150.
    EXPECT_EQ(user().userStatus().length(), 150);
    EXPECT_EQ(user().userStatus().curBaitHp(), user().userStatus().baitHp());
    EXPECT_EQ(wallet.gold(), 5000) << "the seller takes the gold";
}

TEST_F(UserRulesTest, GoldStopsAtTheLargestAmount)
{
    using Limits = std::numeric_limits<std::int64_t>;
    UserCurrency& wallet = user().userCurrency();
    wallet.increaseGold(Limits::max());
    EXPECT_EQ(wallet.gold(), Limits::max());
    EXPECT_TRUE(wallet.canIncreaseGold(0) && !wallet.canIncreaseGold(1));
    // Subtracting the smallest value would mean adding more than fits, so the balance stays at the
    // top.
    wallet.decreaseGold(Limits::min());
    EXPECT_EQ(wallet.gold(), Limits::max());

    wallet.decreaseGold(Limits::max());
    EXPECT_EQ(wallet.gold(), 0);
    EXPECT_TRUE(wallet.canIncreaseGold(Limits::max()));
    // From 0 the first pass reaches one above the minimum, and the second would go below it and
    // stops there.
    for (int i = 0; i < 2; ++i)
        wallet.decreaseGold(Limits::max());
    EXPECT_EQ(wallet.gold(), Limits::min());
    EXPECT_TRUE(wallet.canIncreaseGold(Limits::max()));
    wallet.increaseGold(Limits::min());
    EXPECT_EQ(wallet.gold(), Limits::min());
}

TEST_F(UserRulesTest, ABoatCountsOnceItIsEquipped)
{
    user().userBoat().acquire(2);
    EXPECT_EQ(user().userStatus().maxCarry(), rowOf<BoatRow>(1).carry);
    user().userInfo().canAddtionalMove = true;
    user().userBoat().equip(2);
    // An id of -1 must leave boat 2 equipped.
    user().userBoat().equip(-1);
    EXPECT_EQ(user().userStatus().maxCarry(), rowOf<BoatRow>(2).carry);
    EXPECT_FALSE(user().userInfo().canAddtionalMove);
}

TEST_F(UserRulesTest, ItemsAreCappedSwappedAndUsedUp)
{
    UserOptionItem& items = user().userOptionItem();
    // Five are offered but maxCount is 3, so only three are kept.
    items.acquire(1, 5);
    items.acquire(2, 2);
    EXPECT_TRUE(items.getCount(1) == 3 && items.isMax(1));
    EXPECT_FALSE(items.equip(eAbilityType::None, 1));
    items.equip(eAbilityType::Sinker, 1);
    items.equip(eAbilityType::Sinker, 2);
    EXPECT_FALSE(items.isEquip(1));
    // Item 2 still has room at 2 of 3, yet the answer is false while item 1 is full.
    EXPECT_FALSE(items.canAcquires());

    items.useItem(eAbilityType::Sinker);
    EXPECT_EQ(items.tryGetEquipAbilityValue(eAbilityType::Sinker), 9);
    items.useItem(eAbilityType::Sinker);
    // Item 2 had a count of 2, so this third use finds nothing left; item 1 must keep its 3.
    items.useItem(eAbilityType::Sinker);

    relaunch();
    EXPECT_EQ(user().userOptionItem().tryGetEquipAbilityValue(eAbilityType::Sinker), std::nullopt);
    EXPECT_EQ(user().userOptionItem().getCount(2), 0);
    EXPECT_EQ(user().userOptionItem().getCount(1), 3);
}

TEST_F(UserRulesTest, TheHoldTellsFishOfOneKindApart)
{
    UserCarry& hold = user().userCarry();
    for (int id : {101, 102, 101, -1})
        hold.addFish(id);
    // The hold is 101, 102, 101, as -1 is ignored. Removing the third entry must leave 101, 102;
    // matching by id alone would drop the first and leave 102, 101.
    hold.removeFish(hold.carries().at(2));
    EXPECT_EQ(storedJson("Carry"), R"({"carryDatas":[101,102]})");
    EXPECT_EQ(hold.getPrice(), rowOf<FishRow>(101).price + rowOf<FishRow>(102).price);
}

TEST_F(UserRulesTest, AnEventMapIsNeverSavedAsTheCurrentMap)
{
    user().userMap().acquire(3);
    // Map 3 is both owned and the previous map before the current one becomes 0, and 3 is what
    // loads.
    user().userMap().prevMapId = 3;
    user().userMap().setCurMapId(0);
    relaunch();
    EXPECT_EQ(user().userMap().curMapId(), 3);
}

TEST_F(UserRulesTest, ATutorialChainThatWasLeftHalfWayLoadsAsCleared)
{
    user().userTutorial().complete(1);
    EXPECT_FALSE(user().userTutorial().isCompleted(2));
    relaunch();
    // Only step 1 was completed, but loading carries the chain 1, 2, 5 through to its end.
    // Tutorial 200 is outside the chain and still has to be completed by itself.
    EXPECT_TRUE(user().userTutorial().isCompleted(5));
    EXPECT_FALSE(user().userTutorial().isAllCompleted());
    user().userTutorial().complete(200);
    EXPECT_TRUE(user().userTutorial().isAllCompleted());
}

TEST_F(UserRulesTest, QuestsShareFishAndComeFromUnlockedMaps)
{
    UserQuest& quests = user().userQuest();
    quests.completeQuest(eQuestSlot::Normal);
    EXPECT_TRUE(quests.isCompleted(eQuestSlot::Normal));
    // Completing quest 1 also counts its fish 102 for quest 2, which leaves only 108.
    EXPECT_EQ(quests.getRemainCount(eQuestSlot::Hard), 1);

    user().userMap().acquire(2);
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i)
        drawn.insert(quests.refreshQuest(eQuestSlot::Hard));
    // The sets must match exactly: both quests turn up within 40 draws, and quest 4 never does
    // because map 3 was not acquired.
    EXPECT_EQ(drawn, (std::set{2, 3}));
    EXPECT_FALSE(quests.containFishId(eQuestSlot::Hard, 102));
}

TEST_F(UserRulesTest, ASummonIsAnnouncedOnce)
{
    UserSummon& summons = user().userSummon();
    for (int id : {104, 101})
        summons.setConditionCount(id);
    // Fish 104 has counted once out of two, and 101 is not part of the condition.
    EXPECT_FALSE(summons.canSummon());
    for (int id : {104, 104})
        summons.setConditionCount(id);
    // Fish 104 has now been reported three times, but the count stops at the required 2.
    EXPECT_EQ(summons.getConditionCount(1).count, 2);
    EXPECT_EQ(summons.dequeueCompleteFish(), 111);
    // The finished summon was queued once, and an empty queue answers 0.
    EXPECT_EQ(summons.dequeueCompleteFish(), 0);
    summons.summon(1);
    EXPECT_FALSE(summons.canSummon());
}

TEST_F(UserRulesTest, ChestsAreLimitedAndRenumberedOnLoad)
{
    const int limit = GameTableManager::instance().getCommonIntValue(eCommon::MaxChest);
    // The reward of 100 times the uid marks each chest, so it can be recognised after renumbering.
    for (int uid = 1; uid <= limit; ++uid)
        EXPECT_EQ(user().userChest().acquireChest(1, 0, 100 * uid), uid);
    EXPECT_EQ(user().userChest().acquireChest(1, 0, 1), 0);

    user().userChest().removeChest(1);
    relaunch();
    // The chest that was uid 2 carries 200 and has moved down to uid 1.
    EXPECT_EQ(user().userChest().getChest(1)->rewardCount, 200);
    EXPECT_EQ(user().userChest().chests().size(), limit - 1);
}

TEST_F(UserRulesTest, TablesAnswerTheirLookups)
{
    auto& tables = GameTableManager::instance();
    EXPECT_EQ(tables.tableCount(), 28);
    EXPECT_EQ(tables.getResourceFullPath(11007), "Sound/Se/SeBite");

    const RodTable& rods = tableOf<RodTable>();
    EXPECT_EQ(rods.getNeedLevelByPower(rowOf<RodRow>(4).power), 4);
    // A power just above level 4 needs the next level, while one beyond every rod gives 0.
    EXPECT_EQ(rods.getNeedLevelByPower(rowOf<RodRow>(4).power + 0.1f), 5);
    EXPECT_EQ(rods.getNeedLevelByPower(1e9f), 0);
    // No matching rows gives a null pointer, not an empty list.
    EXPECT_EQ(tableOf<FishTable>().getRowsBySizeType(eFishType::Fish, eSizeType::None), nullptr);
    for (const FishRow* row : *tableOf<FishTable>().getRowsBySizeType(eFishType::Deco, eSizeType::Large))
        EXPECT_TRUE(row->fishType == eFishType::Deco && row->eSizeType == eSizeType::Large);

    CommonRow half;
    half.value = "2.5";
    half.initialize();
    // "2.5" is no whole number, so the integer reads 0 and an error is reported, while the float
    // still parses.
    EXPECT_EQ(std::tuple(half.intValue(), half.floatVlaue()), std::tuple(0, 2.5f));
    EXPECT_TRUE(takeError("string value change error : 2.5"));

    EXPECT_THROW(rowOf<FishRow>(99), std::out_of_range);
    EXPECT_TRUE(takeError("Failed FishTable getRow(), 99 is not found"));
}

} // namespace
