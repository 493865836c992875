#include "game/data/save/RecordChecks.h"

#include "game/data/tables/FishTable.h"
#include "game/data/tables/GearTables.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/tables/MapTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/shell/resources/GameTableManager.h"

#include <set>

namespace {

/// Keeps the first problem found.
class Check {
public:
    /// A row of one of the tables, or 0 where `orNone` allows it.
    template <class... Rows>
    void row(std::string_view what, int id, bool orNone = false)
    {
        if (!(orNone && id == 0) && !(tryRowOf<Rows>(id) || ...))
            fail(format("{0} {1} is in no table", what, id));
    }

    void range(std::string_view what, std::int64_t value, std::int64_t min, std::int64_t max)
    {
        if (value < min || value > max)
            fail(format("{0} {1} is outside {2} to {3}", what, value, min, max));
    }

    void that(bool holds, std::string problem)
    {
        if (!holds)
            fail(std::move(problem));
    }

    void atLeastZero(std::string_view what, std::int64_t value)
    {
        range(what, value, 0, std::numeric_limits<std::int64_t>::max());
    }

    /// Runs `check` on every entry, with the entry's place for its problems.
    template <class Entry>
    void each(std::string_view list, const std::vector<Entry>& entries, const auto& check)
    {
        for (size_t i = 0; i < entries.size() && m_problem.empty(); ++i)
            check(format("{0}[{1}]", list, i), entries[i]);
    }

    std::string problem() const { return m_problem; }

private:
    void fail(std::string problem)
    {
        if (m_problem.empty())
            m_problem = std::move(problem);
    }

    std::string m_problem;
};

/// The most fish that any boat carries.
int largestHold()
{
    int most = 0;
    for (const BoatRow* boat : tableOf<BoatTable>().rows())
        most = std::max(most, boat->carry);
    return most;
}

template <class Row, class Data>
std::string ownedProblem(int equipId, const std::vector<Data>& owned)
{
    Check check;
    check.row<Row>("the equipped id", equipId, true);
    check.each("the list", owned, [&](const std::string& at, const auto& entry) { check.row<Row>(at, entry.tableId); });
    return check.problem();
}

template <class Row>
std::string gearProblem(const GearData& record)
{
    Check check;
    check.row<Row>("tableId", record.tableId, true);
    return check.problem();
}

} // namespace

template <>
std::string problemWith<UserInfoData>(const UserInfoData::Data& record)
{
    Check check;
    check.atLeastZero("caughtFishCount", record.caughtFishCount);
    return check.problem();
}

template <>
std::string problemWith<UserCurrencyData>(const UserCurrencyData::Data& record)
{
    Check check;
    check.atLeastZero("gold", record.gold);
    return check.problem();
}

template <>
std::string problemWith<UserOptionItemData>(const UserOptionItemData::Data& record)
{
    Check check;
    check.each("items", record.items, [&](const std::string& at, const auto& item) {
        check.row<OptionItemRow>(at + ".tableId", item.tableId);
        check.atLeastZero(at + ".count", item.count);
    });
    return check.problem();
}

template <>
std::string problemWith<UserChestData>(const UserChestData::Data& record)
{
    Check check;
    check.each("chestDatas", record.chestDatas, [&](const std::string& at, const auto& chest) {
        check.row<ChestRow>(at + ".tableId", chest.tableId);
        check.row<OptionItemRow>(at + ".itemId", chest.itemId, true);
        check.atLeastZero(at + ".rewardCount", chest.rewardCount);
    });
    return check.problem();
}

template <>
std::string problemWith<UserCrewData>(const UserCrewData::Data& record)
{
    return ownedProblem<CrewRow>(record.m_equipId, record.crewDatas);
}

template <>
std::string problemWith<UserBoatData>(const UserBoatData::Data& record)
{
    return ownedProblem<BoatRow>(record.equipId, record.boatDatas);
}

template <>
std::string problemWith<UserCarryData>(const UserCarryData::Data& record)
{
    Check check;
    check.range("the number of fish", std::ssize(record.carryDatas), 0, largestHold());
    check.each("carryDatas", record.carryDatas, [&](const std::string& at, int id) { check.row<FishRow>(at, id); });
    return check.problem();
}

template <>
std::string problemWith<UserQuestData>(const UserQuestData::Data& record)
{
    Check check;
    check.each("quests", record.quests, [&](const std::string& at, const auto& quest) {
        check.row<QuestRow>(at + ".tableId", quest.tableId, true);
        check.range(at + ".questSlot", static_cast<int>(quest.questSlot), 0, static_cast<int>(eQuestSlot::Hard));
        const QuestRow* row = tryRowOf<QuestRow>(quest.tableId);
        // Only the quest's own fish are delivered, each as often as it asks for them.
        check.range(at + ".completeFishIds count", std::ssize(quest.completeFishIds), 0,
                    row ? std::ssize(row->fishIds) : 0);
        check.each(at + ".completeFishIds", quest.completeFishIds, [&](const std::string& fishAt, int id) {
            check.that(row && row->containFishId(id), format("{0} {1} is not the quest's", fishAt, id));
        });
    });
    return check.problem();
}

template <>
std::string problemWith<UserRodData>(const GearData& record)
{
    return gearProblem<RodRow>(record);
}

template <>
std::string problemWith<UserReelData>(const GearData& record)
{
    return gearProblem<ReelRow>(record);
}

template <>
std::string problemWith<UserFishLineData>(const GearData& record)
{
    return gearProblem<FishLineRow>(record);
}

template <>
std::string problemWith<UserAquariumData>(const UserAquariumData::Data& record)
{
    const int slots = tableOf<AquariumSlotTable>().rowCount();
    Check check;
    check.each("aquariumDatas", record.aquariumDatas, [&](const std::string& at, const auto& aquarium) {
        check.row<AquariumRow>(at + ".tableId", aquarium.tableId);
        const AquariumRow* row = tryRowOf<AquariumRow>(aquarium.tableId);
        if (!row)
            return;
        // The aquarium's own slots come with it and are never given up.
        check.range(at + ".slotCount", aquarium.slotCount, std::ssize(row->defaultSlotIds), slots);
        check.range(at + ".safeGold", aquarium.safeGold, 0, row->maxSafeGold);
        check.range(at + ".fishDatas count", std::ssize(aquarium.fishDatas), 0, aquarium.slotCount);
        check.each(at + ".fishDatas", aquarium.fishDatas, [&](const std::string& fishAt, const auto& fish) {
            check.row<FishRow>(fishAt + ".fishId", fish.fishId);
        });
    });
    return check.problem();
}

template <>
std::string problemWith<UserCatalogData>(const UserCatalogData::Data& record)
{
    Check check;
    std::set<int> seen;
    check.each("fishIds", record.fishIds, [&](const std::string& at, int id) {
        check.row<FishRow>(at, id);
        // Each is recorded once.
        check.that(seen.insert(id).second, format("{0} {1} was recorded before", at, id));
    });
    return check.problem();
}

template <>
std::string problemWith<UserMapData>(const UserMapData::Data& record)
{
    Check check;
    check.each("mapDatas", record.mapDatas,
               [&](const std::string& at, const auto& map) { check.row<MapRow>(at + ".tableId", map.tableId); });
    check.row<MapRow, EventMapRow>("curMapId", record.curMapId, true);
    return check.problem();
}

template <>
std::string problemWith<UserDailyReserveData>(const UserDailyReserveData::Data& record)
{
    Check check;
    check.row<DailyReserveRow>("curTableId", record.curTableId, true);
    return check.problem();
}

template <>
std::string problemWith<UserTutorialData>(const UserTutorialData::Data& record)
{
    Check check;
    check.each("tutorialDatas", record.tutorialDatas, [&](const std::string& at, const auto& tutorial) {
        check.row<TutorialRow>(at + ".tableId", tutorial.tableId);
    });
    return check.problem();
}

template <>
std::string problemWith<UserShopFreeGoldData>(const UserShopFreeGoldData::Data&)
{
    return {}; // A time that does not parse is no time.
}

template <>
std::string problemWith<UserSummonData>(const UserSummonData::Data& record)
{
    Check check;
    check.each("summonDatas", record.summonDatas, [&](const std::string& at, const auto& summon) {
        check.row<NormalSummonRow>(at + ".tableId", summon.tableId);
        check.atLeastZero(at + ".conditionCount", summon.conditionCount);
    });
    return check.problem();
}

template <>
std::string problemWith<UserContinuousLoginBaitData>(const UserContinuousLoginBaitData::Data& record)
{
    Check check;
    check.atLeastZero("day", record.day);
    return check.problem();
}

template <>
std::string problemWith<UserStatusData>(const UserStatusData::Data& record)
{
    Check check;
    check.range("defulatBaitSize", record.defulatBaitSize, 0, static_cast<int>(eSizeType::BigHuge));
    return check.problem();
}

template <>
std::string problemWith<UserEventMapData>(const UserEventMapData::Data& record)
{
    Check check;
    check.atLeastZero("admissionCount", record.admissionCount);
    return check.problem();
}

template <>
std::string problemWith<UserBossQuestData>(const UserBossQuestData::Data& record)
{
    Check check;
    check.each("bossQuestDatas", record.bossQuestDatas, [&](const std::string& at, const auto& quest) {
        check.row<BossQuestRow>(at + ".tableId", quest.tableId);
    });
    return check.problem();
}
