#include "game/data/save/RecordChecks.h"

#include "game/data/tables/FishTable.h"
#include "game/data/tables/GearTables.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/tables/MapTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/user/UserDailyRewards.h"
#include "game/shell/resources/GameTableManager.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace {

/// Keeps the first problem found.
class Check {
public:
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

/// Takes stale entries out of one record, and notes each.
class Mend {
public:
    Mend(eUserDataKey record, std::vector<StaleEntry>& taken) : m_record(record), m_taken(taken) {}

    void note(eStale what, int count, std::string why) { m_taken.push_back({m_record, what, count, std::move(why)}); }

    /// Takes out of `entries` each one for which `whyGone` gives a reason, noted as `what`, `countOf` of it.
    template <class Entry>
    void drop(std::string_view list, std::vector<Entry>& entries, eStale what, const auto& whyGone, const auto& countOf)
    {
        std::vector<Entry> kept;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (const std::string why = whyGone(entries[i]); !why.empty())
                note(what, countOf(entries[i]), format("{0}[{1}]: {2}", list, i, why));
            else
                kept.push_back(std::move(entries[i]));
        }
        entries = std::move(kept);
    }

    template <class Entry>
    void drop(std::string_view list, std::vector<Entry>& entries, eStale what, const auto& whyGone)
    {
        drop(list, entries, what, whyGone, [](const Entry&) { return 1; });
    }

    /// Brings `value` down to `most`, noting as `what` how much went.
    template <class Number>
    void cap(const std::string& at, Number& value, std::int64_t most, eStale what)
    {
        if (value <= most)
            return;
        note(what, static_cast<int>(std::min<std::int64_t>(value - most, std::numeric_limits<int>::max())),
             format("{0}: {1} is above the most, {2}", at, value, most));
        value = static_cast<Number>(most);
    }

private:
    eUserDataKey m_record;
    std::vector<StaleEntry>& m_taken;
};

/// Why an entry naming row `id` goes, or empty when the row is there.
template <class Row>
std::string gone(int id)
{
    return tryRowOf<Row>(id) ? std::string() : format("{0} {1} is no longer in the game", typeName(typeid(Row)), id);
}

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
template <class Data>
std::string ownedProblem(int equipId, const std::vector<Data>& owned, bool mayEquipNone)
{
    Check check;
    check.unique("the list", owned, [](const auto& entry) { return entry.tableId; });
    const auto isOwned = [&](int id) { return std::ranges::count(owned, id, &Data::tableId) > 0; };
    check.that(isOwned(1), "the first, which comes with the game, is not in the list");
    check.that(isOwned(equipId) || (mayEquipNone && equipId == 0),
               format("the equipped id {0} is not among those owned", equipId));
    return check.problem();
}

/// An owned boat or crew whose row is gone goes; equipped, the first takes its place.
template <class Row, class Data>
void mendOwned(Mend& mend, int& equipId, std::vector<Data>& owned, eStale what)
{
    mend.drop("the list", owned, what, [](const Data& entry) { return gone<Row>(entry.tableId); });
    if (equipId != 0 && !tryRowOf<Row>(equipId)) {
        mend.note(eStale::Unseen, 1,
                  format("the equipped id {0} is no longer in the game; the first takes its place", equipId));
        equipId = 1;
    }
}

/// Rod, reel and line: an upgrade moves from row to row, the first is where it starts, and a level past the last row
/// there is now comes down to that row.
template <class Table>
const typename Table::Row* highestRowUpTo(int tableId)
{
    const typename Table::Row* highest = nullptr;
    for (const auto* row : tableOf<Table>().rows())
        if (row->id <= tableId && (!highest || row->id > highest->id))
            highest = row;
    return highest;
}

template <class Table>
std::string gearProblem(const GearData& record)
{
    Check check;
    check.that(highestRowUpTo<Table>(record.tableId), format("tableId {0} is below every level", record.tableId));
    return check.problem();
}

template <class Table>
void mendGear(eUserDataKey key, GearData& record, std::vector<StaleEntry>& taken)
{
    Mend mend(key, taken);
    if (const auto* row = highestRowUpTo<Table>(record.tableId); row && row->id != record.tableId) {
        mend.note(eStale::Tackle, 1,
                  format("tableId {0} is no longer in the game; {1} takes its place", record.tableId, row->id));
        record.tableId = row->id;
    }
}

} // namespace

// What damage or another program alone can produce.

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
    check.each("items", record.items,
               [&](const std::string& at, const auto& item) { check.atLeastZero(at + ".count", item.count); });
    check.unique("items", record.items, [](const auto& item) { return item.tableId; });
    return check.problem();
}

template <>
std::string problemWith<UserChestData>(const UserChestData::Data& record)
{
    Check check;
    check.each("chestDatas", record.chestDatas, [&](const std::string& at, const auto& chest) {
        check.atLeastZero(at + ".rewardCount", chest.rewardCount);
    });
    return check.problem();
}

template <>
std::string problemWith<UserCrewData>(const UserCrewData::Data& record)
{
    return ownedProblem(record.m_equipId, record.crewDatas, true);
}

template <>
std::string problemWith<UserBoatData>(const UserBoatData::Data& record)
{
    return ownedProblem(record.equipId, record.boatDatas, false);
}

template <>
std::string problemWith<UserCarryData>(const UserCarryData::Data&)
{
    return {};
}

template <>
std::string problemWith<UserQuestData>(const UserQuestData::Data& record)
{
    // One entry for each slot.
    Check check;
    check.range("the number of quests", std::ssize(record.quests), 2, 2);
    check.unique("quests", record.quests, [](const auto& quest) { return static_cast<int>(quest.questSlot); });
    check.each("quests", record.quests, [&](const std::string& at, const auto& quest) {
        check.range(at + ".questSlot", static_cast<int>(quest.questSlot), 0, static_cast<int>(eQuestSlot::Hard));
    });
    return check.problem();
}

template <>
std::string problemWith<UserRodData>(const GearData& record)
{
    return gearProblem<RodTable>(record);
}

template <>
std::string problemWith<UserReelData>(const GearData& record)
{
    return gearProblem<ReelTable>(record);
}

template <>
std::string problemWith<UserFishLineData>(const GearData& record)
{
    return gearProblem<FishLineTable>(record);
}

template <>
std::string problemWith<UserAquariumData>(const UserAquariumData::Data& record)
{
    // One entry for each aquarium of the table, the first of which the player has from the start.
    Check check;
    check.that(std::ranges::count(record.aquariumDatas, 1, &UserAquariumData::AquariumData::tableId) > 0,
               "the first aquarium is not there");
    check.unique("aquariumDatas", record.aquariumDatas, [](const auto& aquarium) { return aquarium.tableId; });
    check.each("aquariumDatas", record.aquariumDatas, [&](const std::string& at, const auto& aquarium) {
        // The aquarium's own slots come with it and are never given up.
        if (const AquariumRow* row = tryRowOf<AquariumRow>(aquarium.tableId))
            check.range(at + ".slotCount", aquarium.slotCount, std::ssize(row->defaultSlotIds),
                        std::numeric_limits<int>::max());
        check.atLeastZero(at + ".safeGold", aquarium.safeGold);
        check.range(at + ".fishDatas count", std::ssize(aquarium.fishDatas), 0, aquarium.slotCount);
    });
    return check.problem();
}

template <>
std::string problemWith<UserCatalogData>(const UserCatalogData::Data& record)
{
    Check check;
    std::set<int> seen;
    check.each("fishIds", record.fishIds, [&](const std::string& at, int id) {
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
std::string problemWith<UserDailyReserveData>(const UserDailyReserveData::Data&)
{
    return {};
}

template <>
std::string problemWith<UserTutorialData>(const UserTutorialData::Data& record)
{
    // One entry for each row of the table.
    Check check;
    check.that(!record.tutorialDatas.empty(), "tutorialDatas is empty");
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
    // One entry for each row of the table.
    Check check;
    check.that(!record.summonDatas.empty(), "summonDatas is empty");
    check.each("summonDatas", record.summonDatas, [&](const std::string& at, const auto& summon) {
        check.atLeastZero(at + ".conditionCount", summon.conditionCount);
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
    check.unique("bossQuestDatas", record.bossQuestDatas, [](const auto& quest) { return quest.tableId; });
    return check.problem();
}

// What an earlier version of the game wrote and this one no longer has. Records without rows or limits of the tables
// have nothing of the kind.

template <class T>
void mendStale(typename T::Data&, std::vector<StaleEntry>&)
{
}

template void mendStale<UserInfoData>(UserInfoData::Data&, std::vector<StaleEntry>&);
template void mendStale<UserCurrencyData>(UserCurrencyData::Data&, std::vector<StaleEntry>&);
template void mendStale<UserShopFreeGoldData>(UserShopFreeGoldData::Data&, std::vector<StaleEntry>&);
template void mendStale<UserContinuousLoginBaitData>(UserContinuousLoginBaitData::Data&, std::vector<StaleEntry>&);
template void mendStale<UserStatusData>(UserStatusData::Data&, std::vector<StaleEntry>&);
template void mendStale<UserEventMapData>(UserEventMapData::Data&, std::vector<StaleEntry>&);

template <>
void mendStale<UserOptionItemData>(UserOptionItemData::Data& record, std::vector<StaleEntry>& taken)
{
    Mend mend(eUserDataKey::OptionItem, taken);
    mend.drop(
        "items", record.items, eStale::Items, [](const auto& item) { return gone<OptionItemRow>(item.tableId); },
        [](const auto& item) { return item.count; });
    for (size_t i = 0; i < record.items.size(); ++i) {
        auto& item = record.items[i];
        mend.cap(format("items[{0}].count", i), item.count, rowOf<OptionItemRow>(item.tableId).maxCount, eStale::Items);
    }
}

template <>
void mendStale<UserChestData>(UserChestData::Data& record, std::vector<StaleEntry>& taken)
{
    Mend mend(eUserDataKey::Chest, taken);
    mend.drop("chestDatas", record.chestDatas, eStale::Chests, [](const auto& chest) {
        std::string why = gone<ChestRow>(chest.tableId);
        return why.empty() && chest.itemId != 0 ? gone<OptionItemRow>(chest.itemId) : why;
    });
}

template <>
void mendStale<UserCrewData>(UserCrewData::Data& record, std::vector<StaleEntry>& taken)
{
    Mend mend(eUserDataKey::Crew, taken);
    mendOwned<CrewRow>(mend, record.m_equipId, record.crewDatas, eStale::Crew);
}

template <>
void mendStale<UserBoatData>(UserBoatData::Data& record, std::vector<StaleEntry>& taken)
{
    Mend mend(eUserDataKey::Boat, taken);
    mendOwned<BoatRow>(mend, record.equipId, record.boatDatas, eStale::Boats);
}

template <>
void mendStale<UserCarryData>(UserCarryData::Data& record, std::vector<StaleEntry>& taken)
{
    Mend mend(eUserDataKey::Carry, taken);
    mend.drop("carryDatas", record.carryDatas, eStale::HoldFish, gone<FishRow>);
    // No boat carries more now: the last fish caught go first.
    if (const int most = largestHold(); std::ssize(record.carryDatas) > most) {
        mend.note(eStale::HoldFish, static_cast<int>(std::ssize(record.carryDatas) - most),
                  format("the number of fish, {0}, is above the most that a boat carries, {1}",
                         record.carryDatas.size(), most));
        record.carryDatas.resize(most);
    }
}

template <>
void mendStale<UserQuestData>(UserQuestData::Data& record, std::vector<StaleEntry>& taken)
{
    // A quest that is gone leaves its slot empty, for the quest component to draw a new one; a quest keeps only the
    // fish that it still asks for, as often as it asks for them.
    Mend mend(eUserDataKey::Quest, taken);
    for (size_t i = 0; i < record.quests.size(); ++i) {
        auto& quest = record.quests[i];
        const std::string at = format("quests[{0}]", i);
        const QuestRow* row = tryRowOf<QuestRow>(quest.tableId);
        if (!row && quest.tableId != 0) {
            mend.note(quest.completeFishIds.empty() ? eStale::Unseen : eStale::QuestFish,
                      std::max<int>(1, std::ssize(quest.completeFishIds)),
                      format("{0}: {1}", at, gone<QuestRow>(quest.tableId)));
            quest.tableId = 0;
            quest.completeFishIds.clear();
            continue;
        }
        std::map<int, int> asked;
        for (const int id : row ? row->fishIds : std::vector<int>{})
            ++asked[id];
        mend.drop(at + ".completeFishIds", quest.completeFishIds, eStale::QuestFish, [&](int id) {
            if (std::string why = gone<FishRow>(id); !why.empty())
                return why;
            if (!asked.contains(id))
                return format("fish {0} is not the quest's", id);
            return asked[id]-- > 0 ? std::string() : format("fish {0} is there more often than the quest asks", id);
        });
    }
}

template <>
void mendStale<UserRodData>(GearData& record, std::vector<StaleEntry>& taken)
{
    mendGear<RodTable>(eUserDataKey::Rod, record, taken);
}

template <>
void mendStale<UserReelData>(GearData& record, std::vector<StaleEntry>& taken)
{
    mendGear<ReelTable>(eUserDataKey::Reel, record, taken);
}

template <>
void mendStale<UserFishLineData>(GearData& record, std::vector<StaleEntry>& taken)
{
    mendGear<FishLineTable>(eUserDataKey::FishLine, record, taken);
}

template <>
void mendStale<UserAquariumData>(UserAquariumData::Data& record, std::vector<StaleEntry>& taken)
{
    // The fish of an aquarium that is gone move to the first, which sends those that find no slot to the hold, and
    // the gold in its safe goes to the first's safe, as far as that holds.
    Mend mend(eUserDataKey::Aquarium, taken);
    using AquariumData = UserAquariumData::AquariumData;
    std::vector<UserAquariumData::AquariumFishData> homeless;
    std::int64_t homelessGold = 0;
    mend.drop("aquariumDatas", record.aquariumDatas, eStale::Unseen, [&](const AquariumData& aquarium) {
        std::string why = gone<AquariumRow>(aquarium.tableId);
        if (!why.empty()) {
            for (auto fish : aquarium.fishDatas)
                homeless.push_back({.fishId = fish.fishId});
            homelessGold += aquarium.safeGold;
        }
        return why;
    });
    const auto first = std::ranges::find(record.aquariumDatas, 1, &AquariumData::tableId);
    if (first != record.aquariumDatas.end()) {
        first->fishDatas.insert(first->fishDatas.end(), homeless.begin(), homeless.end());
        first->safeGold += homelessGold;
    } else {
        if (!homeless.empty())
            mend.note(eStale::AquariumFish, static_cast<int>(homeless.size()),
                      "no aquarium is left for the fish of those that are gone");
        if (homelessGold > 0)
            mend.note(eStale::Progress, 1, "no aquarium is left for the gold in the safes of those that are gone");
    }

    const int slots = tableOf<AquariumSlotTable>().rowCount();
    for (size_t i = 0; i < record.aquariumDatas.size(); ++i) {
        auto& aquarium = record.aquariumDatas[i];
        const std::string at = format("aquariumDatas[{0}]", i);
        mend.drop(at + ".fishDatas", aquarium.fishDatas, eStale::AquariumFish,
                  [](const auto& fish) { return gone<FishRow>(fish.fishId); });
        // Fish beyond the slots that are left find none, and go to the hold.
        mend.cap(at + ".slotCount", aquarium.slotCount, slots, eStale::Progress);
        mend.cap(at + ".safeGold", aquarium.safeGold, rowOf<AquariumRow>(aquarium.tableId).maxSafeGold,
                 eStale::Progress);
    }
}

template <>
void mendStale<UserCatalogData>(UserCatalogData::Data& record, std::vector<StaleEntry>& taken)
{
    Mend mend(eUserDataKey::Catalog, taken);
    mend.drop("fishIds", record.fishIds, eStale::BookFish, gone<FishRow>);
}

template <>
void mendStale<UserMapData>(UserMapData::Data& record, std::vector<StaleEntry>& taken)
{
    // A player on a sea that is gone is back on the first.
    Mend mend(eUserDataKey::Map, taken);
    mend.drop("mapDatas", record.mapDatas, eStale::Seas, [](const auto& map) { return gone<MapRow>(map.tableId); });
    if (record.curMapId != 0 && !tryRowOf<MapRow>(record.curMapId)) {
        mend.note(eStale::Unseen, 1, format("curMapId: {0}; the first takes its place", gone<MapRow>(record.curMapId)));
        record.curMapId = 1;
    }
}

template <>
void mendStale<UserDailyReserveData>(UserDailyReserveData::Data& record, std::vector<StaleEntry>& taken)
{
    Mend mend(eUserDataKey::DailyReserve, taken);
    if (record.curTableId != 0 && !tryRowOf<DailyReserveRow>(record.curTableId)) {
        mend.note(eStale::Progress, 1, "curTableId: " + gone<DailyReserveRow>(record.curTableId));
        record.curTableId = 0;
    }
}

template <>
void mendStale<UserTutorialData>(UserTutorialData::Data& record, std::vector<StaleEntry>& taken)
{
    Mend mend(eUserDataKey::Tutorial, taken);
    mend.drop("tutorialDatas", record.tutorialDatas, eStale::Unseen,
              [](const auto& tutorial) { return gone<TutorialRow>(tutorial.tableId); });
}

template <>
void mendStale<UserSummonData>(UserSummonData::Data& record, std::vector<StaleEntry>& taken)
{
    Mend mend(eUserDataKey::Summon, taken);
    mend.drop("summonDatas", record.summonDatas, eStale::Progress,
              [](const auto& summon) { return gone<NormalSummonRow>(summon.tableId); });
    for (size_t i = 0; i < record.summonDatas.size(); ++i) {
        auto& summon = record.summonDatas[i];
        mend.cap(format("summonDatas[{0}].conditionCount", i), summon.conditionCount,
                 rowOf<NormalSummonRow>(summon.tableId).maxConditionCount, eStale::Progress);
    }
}

template <>
void mendStale<UserBossQuestData>(UserBossQuestData::Data& record, std::vector<StaleEntry>& taken)
{
    Mend mend(eUserDataKey::BossQuest, taken);
    mend.drop("bossQuestDatas", record.bossQuestDatas, eStale::Unseen,
              [](const auto& quest) { return gone<BossQuestRow>(quest.tableId); });
}
