#include "game/data/save/RecordChecks.h"

#include "game/data/tables/FishTable.h"
#include "game/data/tables/GearTables.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/tables/MapTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/user/UserDailyRewards.h"
#include "game/shell/resources/GameTableManager.h"

#include <nlohmann/json.hpp>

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

    /// Each id once, as the components write them from maps keyed by id.
    template <class Entry>
    void unique(std::string_view list, const std::vector<Entry>& entries, const auto& idOf)
    {
        std::set<int> seen;
        each(list, entries, [&](const std::string& at, const Entry& entry) {
            that(seen.insert(idOf(entry)).second, format("{0} {1} is there twice", at, idOf(entry)));
        });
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

/// Boats and crews: the first row comes with the game and is never given up, and only what is owned is equipped.
/// A crew record without an equipped id reads, and is stored again, as 0, for which the crew component takes the first.
template <class Row, class Data>
std::string ownedProblem(int equipId, const std::vector<Data>& owned, bool mayEquipNone)
{
    Check check;
    check.each("the list", owned, [&](const std::string& at, const auto& entry) { check.row<Row>(at, entry.tableId); });
    check.unique("the list", owned, [](const auto& entry) { return entry.tableId; });
    const auto isOwned = [&](int id) { return std::ranges::count(owned, id, &Data::tableId) > 0; };
    check.that(isOwned(1), "the first, which comes with the game, is not in the list");
    check.that(isOwned(equipId) || (mayEquipNone && equipId == 0),
               format("the equipped id {0} is not among those owned", equipId));
    return check.problem();
}

template <class Row>
std::string gearProblem(const GearData& record)
{
    // An upgrade moves from row to row, and the first is where it starts.
    Check check;
    check.row<Row>("tableId", record.tableId);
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
    // One entry for each row of the table, held or not.
    Check check;
    check.that(!record.items.empty(), "items is empty");
    check.each("items", record.items, [&](const std::string& at, const auto& item) {
        check.row<OptionItemRow>(at + ".tableId", item.tableId);
        const OptionItemRow* row = tryRowOf<OptionItemRow>(item.tableId);
        check.range(at + ".count", item.count, 0, row ? row->maxCount : 0);
    });
    check.unique("items", record.items, [](const auto& item) { return item.tableId; });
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
    return ownedProblem<CrewRow>(record.m_equipId, record.crewDatas, true);
}

template <>
std::string problemWith<UserBoatData>(const UserBoatData::Data& record)
{
    return ownedProblem<BoatRow>(record.equipId, record.boatDatas, false);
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
    // One entry for each slot.
    Check check;
    check.range("the number of quests", std::ssize(record.quests), 2, 2);
    check.unique("quests", record.quests, [](const auto& quest) { return static_cast<int>(quest.questSlot); });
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
    // One entry for each aquarium of the table, the first of which the player has from the start.
    const int slots = tableOf<AquariumSlotTable>().rowCount();
    Check check;
    check.that(std::ranges::count(record.aquariumDatas, 1, &UserAquariumData::AquariumData::tableId) > 0,
               "the first aquarium is not there");
    check.unique("aquariumDatas", record.aquariumDatas, [](const auto& aquarium) { return aquarium.tableId; });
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
    // The maps unlocked, the first of them from the start; the player is on one of them, or none while on an event
    // ground entered from none.
    Check check;
    check.each("mapDatas", record.mapDatas,
               [&](const std::string& at, const auto& map) { check.row<MapRow>(at + ".tableId", map.tableId); });
    check.unique("mapDatas", record.mapDatas, [](const auto& map) { return map.tableId; });
    const auto isReached = [&](int id) {
        return std::ranges::count(record.mapDatas, id, &UserMapData::MapData::tableId) > 0;
    };
    check.that(isReached(1), "the first map is not among those unlocked");
    check.that(record.curMapId == 0 || isReached(record.curMapId),
               format("curMapId {0} is not among the maps unlocked", record.curMapId));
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
    // One entry for each row of the table.
    Check check;
    check.that(!record.tutorialDatas.empty(), "tutorialDatas is empty");
    check.each("tutorialDatas", record.tutorialDatas, [&](const std::string& at, const auto& tutorial) {
        check.row<TutorialRow>(at + ".tableId", tutorial.tableId);
    });
    check.unique("tutorialDatas", record.tutorialDatas, [](const auto& tutorial) { return tutorial.tableId; });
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
    // One entry for each row of the table, counted up to the row's most.
    Check check;
    check.that(!record.summonDatas.empty(), "summonDatas is empty");
    check.each("summonDatas", record.summonDatas, [&](const std::string& at, const auto& summon) {
        check.row<NormalSummonRow>(at + ".tableId", summon.tableId);
        const NormalSummonRow* row = tryRowOf<NormalSummonRow>(summon.tableId);
        check.range(at + ".conditionCount", summon.conditionCount, 0, row ? row->maxConditionCount : 0);
    });
    check.unique("summonDatas", record.summonDatas, [](const auto& summon) { return summon.tableId; });
    return check.problem();
}

template <>
std::string problemWith<UserContinuousLoginBaitData>(const UserContinuousLoginBaitData::Data& record)
{
    Check check;
    check.range("day", record.day, 0, UserContinuousLoginBait::rewardDay());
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
    check.unique("fishUIds", record.fishUIds, [](int uid) { return uid; });
    return check.problem();
}

template <>
std::string problemWith<UserBossQuestData>(const UserBossQuestData::Data& record)
{
    Check check;
    check.each("bossQuestDatas", record.bossQuestDatas, [&](const std::string& at, const auto& quest) {
        check.row<BossQuestRow>(at + ".tableId", quest.tableId);
    });
    check.unique("bossQuestDatas", record.bossQuestDatas, [](const auto& quest) { return quest.tableId; });
    return check.problem();
}

std::string missingMember(const Json& given, const std::string& written)
{
    static constexpr std::string_view MayBeMissing[] = {"m_equipId"};
    const auto walk = [](const Json& in, const Json& out, const std::string& path, const auto& self) -> std::string {
        if (out.is_object() && in.is_object()) {
            for (const auto& [name, value] : out.items()) {
                const std::string at = path.empty() ? name : path + "." + name;
                const auto found = in.find(name);
                if (found == in.end()) {
                    if (std::ranges::count(MayBeMissing, name) == 0)
                        return at + " is missing";
                } else if (std::string missing = self(*found, value, at, self); !missing.empty())
                    return missing;
            }
        } else if (out.is_array() && in.is_array()) {
            for (size_t i = 0; i < std::min(in.size(), out.size()); ++i)
                if (std::string missing = self(in[i], out[i], format("{0}[{1}]", path, i), self); !missing.empty())
                    return missing;
        }
        return {};
    };
    return walk(given, Json::parse(written), "", walk);
}
