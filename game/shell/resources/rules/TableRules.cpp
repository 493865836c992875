/*
 * Loads the tables and holds their rows to the rules that the game relies on. A first pass visits
 * the described fields of each row and looks up the rows, strings and sprites that they name. Then
 * come the strings that code names, and last one check for each area of the game, which compares
 * values within and across tables. Broken rules gather in the shared TableSources, so one run can
 * report several. Every table must be loaded before the rules run, since they read each other's
 * tables.
 */
#include "game/shell/resources/rules/TableRules.h"

#include "game/data/user/UserAquarium.h"
#include "game/data/user/UserChest.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/text/StringIds.h"

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

constexpr double IntLimit = std::numeric_limits<int>::max();
/// At this speed or below a boat does not move at all.
constexpr float SlowestBoat = 0.35f;

/// Looks up every row, string and sprite that a row names.
class References final : public Fields {
public:
    // Keeps references to its arguments, which must outlive it. A null `sprites` turns the sprite
    // lookups off.
    References(TableSources& tables, const std::set<int>& strings, const std::set<std::string>* sprites)
        : m_tables(tables), m_strings(strings), m_sprites(sprites)
    {
    }

    void check(const std::string& table, KLib::TableRow& row)
    {
        // Set before the row describes itself, because `visit` sees only the field and needs both
        // to report a fault and to find out whether 0 is allowed.
        m_table = table;
        m_id = row.id;
        row.describe(*this);
    }

private:
    // The first branch that fits decides: a field that declares its table, a list of ids known by
    // its name, a price, a sprite name. Only the price branch tests the type, so a field that
    // enters another branch must have the type that the branch casts to.
    void visit(const Field& field) override
    {
        static const std::map<std::string_view, std::string_view> IdLists = {
            {"habitatMapIds", "Map"}, {"habitatEventMapIds", "EventMap"}, {"fishIds", "Fish"},
            {"rewardIds", "Reward"},  {"defaultSlotIds", "AquariumSlot"},
        };
        if (!field.table.empty()) {
            const int id = *static_cast<const int*>(field.value);
            // 0 is looked up like any other id unless the field is listed as optional.
            if (id != 0 || !isOptional(field.name))
                lookUp(field, field.table, id);
        } else if (const auto list = IdLists.find(field.name); list != IdLists.end()) {
            // Inside a list 0 has no special meaning, so each element must name a row.
            for (int id : *static_cast<const std::vector<int>*>(field.value))
                lookUp(field, list->second, id);
        } else if (field.type == typeid(int) && (field.name == "price" || field.name.ends_with("Price"))) {
            if (*static_cast<const int*>(field.value) < 0)
                m_tables.report(m_table, m_id, field.name, "must not be negative");
        } else if (m_sprites && (field.name == "spriteName" || field.name.ends_with("SpriteName") ||
                                 field.name == "iconName" || field.name == "iconMiniName")) {
            const auto& sprite = *static_cast<const std::string*>(field.value);
            if (!m_sprites->contains(sprite))
                m_tables.report(m_table, m_id, field.name, "there is no sprite \"" + sprite + "\"");
        }
    }

    /// Whether 0 may stand for "none". The tables' own rules say when it may not.
    bool isOptional(std::string_view field) const
    {
        // Keys are the table's name, a dot and the field's name, as in "Chest.resId". A new field
        // in which 0 means "none" has to be added here, or its zeros are looked up as ids.
        static const std::set<std::string> Optional = {
            "OptionItem.resId",       "Chest.resId",      "Reward.optionItemId",
            "Reward.rewardPackageId", "Shop.adsSystemId", "Shop.inAppId",
            "AdsSystem.rewardId",     "Tutorial.descId",  "Tutorial.nextId",
        };
        return Optional.contains(m_table + "." + std::string(field));
    }

    void lookUp(const Field& field, std::string_view table, int id)
    {
        // Texts are not among the tables that `loadEveryTable` loads, so their ids come in as a
        // separate set.
        if (table == "String" ? !m_strings.contains(id) : !m_tables.has(table, id))
            m_tables.reportMissingRow(table, id, m_table, m_id, field.name);
    }

    TableSources& m_tables;
    const std::set<int>& m_strings;
    const std::set<std::string>* m_sprites;
    std::string m_table;
    int m_id = 0;
};

template <class Row>
bool anyRow(TableSources& tables, auto matches)
{
    return std::ranges::any_of(tables.rows<Row>(), [&](const Row* row) { return matches(*row); });
}

// Looks only at the row that comes first: ids 1, 5, 9 pass, while an empty table fails.
template <class Row>
void requireFirstRow(TableSources& tables)
{
    const auto rows = tables.rows<Row>();
    tables.require<Row>(!rows.empty() && rows.front()->id == 1, "id", "must start at row 1");
}

template <class Row>
void requireCountingIds(TableSources& tables)
{
    requireFirstRow<Row>(tables);
    // `expected` advances with each row whether or not it matched, so one gap is reported for the
    // rows after it too: with ids 1, 2, 4, 5, row 4 meets 3 and row 5 meets 4.
    for (int expected = 1; const Row* row : tables.rows<Row>())
        tables.require(row->id == expected++, *row, "id", "ids must count up from 1");
}

// Both ends are included, and rows outside the range are not objected to.
template <class Row>
void requireRows(TableSources& tables, int first, int last)
{
    for (int id = first; id <= last; ++id)
        tables.require<Row>(tables.find<Row>(id), "id", format("row {0} is missing", id));
}

void checkCommon(TableSources& tables)
{
    // The ids are the values of eCommon, so a value added beyond RadarSearchLevel is covered only
    // once this bound moves.
    requireRows<CommonRow>(tables, 1, static_cast<int>(eCommon::RadarSearchLevel));
    for (const CommonRow* row : tables.rows<CommonRow>()) {
        const auto value = parseInt(row->value);
        const auto id = static_cast<eCommon>(row->id);
        const bool isDivisor = id == eCommon::BoatMaxMove || id == eCommon::BoatMaxCarry ||
                               id == eCommon::BoatMaxSpeed || id == eCommon::FriendSummonConditionCount;
        tables.require(value.has_value(), *row, "value", "must be a whole number");
        // A text that is no number leaves `value` empty. An empty optional is unequal to 0 and
        // ranks below every number, so this rule and the next hold, and only the rule above
        // reports the row.
        tables.require(!isDivisor || value != 0, *row, "value", "must not be 0");
        tables.require(id != eCommon::MaxChest || value <= UserChest::PoolSize, *row, "value",
                       "at most 20 chests can be held");
    }
    for (const ResourceRow* row : tables.rows<ResourceRow>()) {
        // The full path has no extension; a resource may be a template (.json) or a sound (.ogg),
        // and either file will do.
        const std::string path = (tables.contentDir() / row->fullPath()).string();
        // The game plays on without a sound that is missing from the install, as without missing art.
        const bool isLeftOut = tables.form() == TableSources::Form::Baked && row->path.starts_with("Sound/");
        tables.require(fileExists(path + ".json") || fileExists(path + ".ogg") || isLeftOut, *row, "fileName",
                       "there is no " + row->fullPath());
    }
}

// Rows must form one chain from first to last: with three rows, the next ids are 2, 3 and 0.
// `rows.back()` is reached only inside the loop, so an empty table does no harm here and is
// reported by the first-row rule.
template <class Row>
void checkChain(TableSources& tables)
{
    requireCountingIds<Row>(tables);
    const auto rows = tables.rows<Row>();
    for (const Row* row : rows) {
        tables.require(row->level == row->id, *row, "level", "must equal the id");
        tables.require(row->nextId == (row == rows.back() ? 0 : row->id + 1), *row, "nextId",
                       "must be id + 1, and 0 at the end");
    }
}

void checkGearAndFish(TableSources& tables)
{
    checkChain<RodRow>(tables);
    checkChain<ReelRow>(tables);
    checkChain<FishLineRow>(tables);
    // Starting at 0 makes the first rod need a power above 0. The maximum survives a drop, so
    // powers 10, 8, 9 report both the 8 and the 9. The final value is the limit for the power of
    // the fish below.
    float bestPower = 0;
    for (const RodRow* rod : tables.rows<RodRow>()) {
        tables.require(rod->power > bestPower, *rod, "power", "must ascend");
        bestPower = std::max(bestPower, rod->power);
    }

    requireFirstRow<BoatRow>(tables);
    requireFirstRow<CrewRow>(tables);
    const auto boats = tables.rows<BoatRow>();
    for (const BoatRow* boat : boats) {
        const BoatRow& last = *boats.back();
        tables.require(boat->speed > SlowestBoat, *boat, "speed", "must be above 0.35");
        tables.require(boat->moveAds >= boat->move, *boat, "moveAds", "must be at least move");
        // Each boat is compared with the last one only, so the order in between is free: speeds 1,
        // 3, 2, 3 pass, while 1, 4, 3 report the second boat.
        tables.require(boat->speed <= last.speed && boat->carry <= last.carry && boat->move <= last.move, *boat,
                       "speed, carry, move", "the last boat must be the best");
    }

    // The rule above makes the last boat's hold the largest. Without boats it is 0, which lets
    // every price through, and the missing first row is the fault reported.
    const int largestHold = boats.empty() ? 0 : boats.back()->carry;
    for (const FishRow* fish : tables.rows<FishRow>()) {
        tables.require(fish->fishType == eFishType::Fish || fish->fishType == eFishType::Deco, *fish, "fishType",
                       "must be 1 or 2");
        tables.require(fish->eSizeType >= eSizeType::Small && fish->eSizeType <= eSizeType::BigHuge, *fish, "eSizeType",
                       "must be 1 to 5");
        tables.require(fish->power <= bestPower, *fish, "power", "the best rod must hold every fish");
        // The factor 1.0 makes the product a double, so the test itself cannot overflow an int: a
        // price of 50,000 times a hold of 50,000 gives 2,500,000,000, which is above IntLimit and
        // so a fault.
        tables.require(1.0 * fish->price * largestHold < IntLimit, *fish, "price",
                       "a full hold's price must stay below 2^31");
        // In the aquarium a fish earns `collect` a second for `collectTime` seconds after each feeding.
        tables.require(fish->collect >= 1, *fish, "collect", "must be at least 1");
        tables.require(fish->collectTime >= 1, *fish, "collectTime", "must be at least 1 second");
        tables.require(1.0 * fish->collect * fish->collectTime < IntLimit, *fish, "collect",
                       "times collectTime must stay below 2^31");
    }
    for (const OptionItemRow* item : tables.rows<OptionItemRow>()) {
        tables.require(item->eAbilityType > eAbilityType::None && item->eAbilityType <= eAbilityType::Sinker, *item,
                       "eAbilityType", "must be 1 to 5");
        // The lookup pass lets OptionItem.resId be 0; for a sinker this rule takes that exception
        // back.
        tables.require(item->eAbilityType != eAbilityType::Sinker || item->resId != 0, *item, "resId",
                       "a sinker needs a model");
    }
}

void checkMaps(TableSources& tables)
{
    requireFirstRow<MapRow>(tables);
    requireRows<EventMapRow>(tables, 1, 7);
    // The rule above asks for all of rows 1 to 7, and this one refuses any row beyond them.
    for (const EventMapRow* map : tables.rows<EventMapRow>())
        tables.require(map->id <= 7, *map, "id", "must be 1 (Sunday) to 7 (Saturday)");

    requireFirstRow<AquariumRow>(tables);
    requireCountingIds<AquariumSlotRow>(tables);
    const auto aquariums = tables.rows<AquariumRow>();
    // Every aquarium counts with every slot row: 5 aquariums and 10 slot rows make 50. The message
    // spells the limit out, so it has to follow UserAquarium::PoolSize.
    tables.require<AquariumSlotRow>(tables.rows<AquariumSlotRow>().size() * aquariums.size() <= UserAquarium::PoolSize,
                                    "id", "there can be at most 50 slots in all");
    for (const AquariumRow* aquarium : aquariums)
        for (int expected = 1; int id : aquarium->defaultSlotIds)
            tables.require(id == expected++, *aquarium, "defaultSlotIds", "must be the first slots");
    // Row n prices the slot that makes n + 1.
    const auto slots = tables.rows<AquariumSlotRow>();
    for (const AquariumRow* aquarium : aquariums)
        for (const AquariumSlotRow* slot : slots)
            if (slot->id >= std::ssize(aquarium->defaultSlotIds) && slot != slots.back())
                tables.require(slot->priceType == ePriceType::Gold || slot->priceType == ePriceType::Ads, *slot,
                               "priceType", "the next slot must cost gold or an ad");
}

void checkGoals(TableSources& tables)
{
    const auto bosses = tables.rows<BossQuestRow>();
    // Both none and two bosses break this rule. Without a boss there is no row to blame, so the
    // fault goes to the table as a whole.
    for (const MapRow* map : tables.rows<MapRow>())
        tables.require<BossQuestRow>(std::ranges::count(bosses, map->id, &BossQuestRow::mapId) == 1, "mapId",
                                     format("map {0} needs exactly one boss", map->id));
    for (const BossQuestRow* boss : bosses)
        tables.require(std::ranges::count(bosses, boss->fishId, &BossQuestRow::fishId) == 1, *boss, "fishId",
                       "is the boss of another row too");

    const QuestRow* first = tables.find<QuestRow>(1);
    // A missing row 1 breaks the rule too, and the null test keeps it from being read.
    tables.require<QuestRow>(first && first->eQuestSlot == eQuestSlot::Normal, "eQuestSlot", "row 1 must be Normal");
    for (eQuestSlot slot : {eQuestSlot::Normal, eQuestSlot::Hard})
        tables.require<QuestRow>(
            anyRow<QuestRow>(tables,
                             [&](const QuestRow& quest) { return quest.eQuestSlot == slot && quest.mapId == 1; }),
            "mapId", format("map 1 needs a quest for slot {0}", slot));
    for (const QuestRow* quest : tables.rows<QuestRow>()) {
        // The set drops repeats, so the sizes differ when a fish comes twice: 4, 4, 7 leaves 2 of
        // 3.
        const std::set<int> distinct(quest->fishIds.begin(), quest->fishIds.end());
        tables.require(!distinct.empty() && distinct.size() == quest->fishIds.size(), *quest, "fishIds",
                       "needs fish, each once");
    }
}

void checkTutorial(TableSources& tables)
{
    // Each id is asked for as a range of one row, because the numbers between them need not exist.
    for (const int id : {1, 2, 5, 200, 300, 302, 400, 500, 501, 600, 700, 800, 900, 1000, 1100})
        requireRows<TutorialRow>(tables, id, id);
    for (const auto& [id, nextId] : {std::pair{1, 2}, {2, 5}, {300, 302}, {500, 501}}) {
        // A missing step is passed over here, since the loop above has already reported it.
        if (const TutorialRow* step = tables.find<TutorialRow>(id))
            tables.require(step->nextId == nextId, *step, "nextId", format("must be {0}", nextId));
    }

    std::set<int> earlier;
    for (const TutorialRow* step : tables.rows<TutorialRow>()) {
        // The step's own id goes in before the test, so a step that names itself fails like one
        // that names an earlier step. This keeps the chain from looping: after rows 1, 2 and 5, a
        // next id of 2 in row 5 is a fault. An end marked by 0 passes, as long as no row has the
        // id 0.
        earlier.insert(step->id);
        tables.require(!earlier.contains(step->nextId), *step, "nextId", "must name a later row");
        tables.require(!step->isTimeStop || (step->id != 1 && step->id != 2 && step->id != 600), *step, "isTimeStop",
                       "this step needs time to run");
        tables.require(!step->useSkip || step->id != 200, *step, "useSkip", "this step has no skip button");
        tables.require(fs::exists(tables.contentDir() / "Tutorial" / (step->prefabName + ".json")), *step, "prefabName",
                       "there is no Tutorial/" + step->prefabName);
    }

    const CommonRow* gold = tables.find<CommonRow>(static_cast<int>(eCommon::DefaultGold));
    // Compares two tables, so it needs both rows. A starting gold that is no number gives an empty
    // optional, which ranks below every price and fails.
    if (const RodRow* rod = tables.find<RodRow>(1); rod && gold)
        tables.require(parseInt(gold->value) >= rod->upgradePrice, *gold, "value",
                       "the starting gold must pay for the tutorial's upgrade");
}

// Gives false for an id that has no row, so callers can pass any id.
bool isReward(TableSources& tables, int id, eRewardType type)
{
    const RewardRow* reward = tables.find<RewardRow>(id);
    return reward && reward->rewardType == type;
}

void checkRewards(TableSources& tables)
{
    for (const RewardRow* reward : tables.rows<RewardRow>()) {
        tables.require(reward->minCount <= reward->maxCount, *reward, "minCount", "must be at most maxCount");
        // The lookup pass accepts 0 as "none" for this field, which only rewards of the other
        // types may use.
        tables.require(reward->rewardType != eRewardType::Package || reward->rewardPackageId != 0, *reward,
                       "rewardPackageId", "a package needs one");
    }
    // Since a package may hold no reward of type Package, packages cannot nest.
    for (const RewardPackageRow* package : tables.rows<RewardPackageRow>())
        for (int id : package->rewardIds)
            tables.require(isReward(tables, id, eRewardType::Gold) || isReward(tables, id, eRewardType::NoAds),
                           *package, "rewardIds", "packages hold only gold and no-ads");

    requireRows<ChestRow>(tables, 1, 2);
    for (const ChestRow* chest : tables.rows<ChestRow>())
        tables.require(chest->chestType != eChestType::None, *chest, "chestType", "must be 1 or 2");

    // With no 0 among the next ids, the chain can only loop.
    requireFirstRow<DailyReserveRow>(tables);
    for (const DailyReserveRow* day : tables.rows<DailyReserveRow>()) {
        // The call to `isReward` comes first because it proves that the row exists; only then may
        // the result of `find` be dereferenced. A reward of this type whose optionItemId is 0
        // passes the lookup pass but is refused here.
        const bool isItem = isReward(tables, day->rewardId, eRewardType::OptionItem) &&
                            tables.find<RewardRow>(day->rewardId)->optionItemId != 0;
        tables.require(isItem || isReward(tables, day->rewardId, eRewardType::Gold), *day, "rewardId",
                       "must be gold or a named option item");
    }
}

void checkShopAndAds(TableSources& tables)
{
    using KLib::eAdsUnit;
    for (const ShopRow* offer : tables.rows<ShopRow>()) {
        // For this id and the store's below, 0 passes the lookup pass; the offer's price type
        // decides which of them must be filled in.
        tables.require(offer->priceType != ePriceType::Ads || offer->adsSystemId != 0, *offer, "adsSystemId",
                       "an ad offer needs one");
        tables.require(offer->priceType != ePriceType::InApp || offer->inAppId != 0, *offer, "inAppId",
                       "a store offer needs one");
    }

    // Row ids are the values of eAdsSystem, and the table must have a row for each number up to
    // MoreEventMap.
    requireRows<AdsSystemRow>(tables, 1, static_cast<int>(eAdsSystem::MoreEventMap));
    for (const AdsSystemRow* row : tables.rows<AdsSystemRow>()) {
        const auto placement = static_cast<eAdsSystem>(row->id);
        const bool isInterstitial = placement == eAdsSystem::FishingSuccess || placement == eAdsSystem::ExitAquarium;
        // Tests both directions: an interstitial placement with a rewarded unit is a fault, and so
        // is the reverse.
        tables.require(row->adsUnit == (isInterstitial ? eAdsUnit::Interstitial : eAdsUnit::Reward), *row, "adsUnit",
                       "4 and 11 are interstitial, the rest rewarded");
        tables.require(row->adsUnitIndex == 0, *row, "adsUnitIndex", "must be 0");
        tables.require(placement != eAdsSystem::ExpandAquariumSlot || !row->isAffectNoAds, *row, "isAffectNoAds",
                       "must be false, or the slot can never be opened");
        // Elsewhere in this table the rewardId may be 0; the free gold must lead to a reward row
        // of type Gold.
        if (placement == eAdsSystem::ShopFreeGold) {
            tables.require(row->intervalTime > 0, *row, "intervalTime", "the free gold needs a cool-down");
            tables.require(isReward(tables, row->rewardId, eRewardType::Gold), *row, "rewardId", "must be gold");
        }
    }
    for (eAdsUnit unit : {eAdsUnit::Interstitial, eAdsUnit::Reward}) {
        // One row has to meet all four conditions at once; matches spread over several rows do not
        // count.
        const auto matches = [&](const AdsIdRow& row) {
            return row.com == KLib::eAdsCom::ADX && row.device == eDevice::Android && row.unit == unit &&
                   row.unitIndex == 0;
        };
        tables.require<AdsIdRow>(anyRow<AdsIdRow>(tables, matches), "unit",
                                 format("needs a row for com 6, device 1, unit {0}, index 0", unit));
    }
}

} // namespace

// Replaces the array index at the start of a fault by the row's id, which is easier to find in the
// table. If the object at index 2 has the id 30, "[2].price: is wrong" becomes "row 30: price: is
// wrong". The fault comes back unchanged when it has no index, the text is not a JSON array, the
// index is out of range or the row has no whole-number id.
std::string namingTheRow(const std::string& table, const std::string& fault)
{
    const size_t end = fault.find(']');
    if (!fault.starts_with('[') || end == std::string::npos)
        return fault;
    // Text between the brackets that is no number becomes -1, which the range test below turns
    // away.
    const int index = parseInt(fault.substr(1, end - 1)).value_or(-1);
    // Parses without exceptions: broken text gives a discarded value, which is not an array.
    const Json rows = Json::parse(table, nullptr, false);
    if (!rows.is_array() || index < 0 || index >= std::ssize(rows) || !rows[index].is_object())
        return fault;
    const auto id = rows[index].find("id");
    if (id == rows[index].end() || !id->is_number_integer())
        return fault;
    const std::string rest = fault.substr(end + 1);
    return format("row {0}: {1}", id->get<int>(), rest.starts_with('.') ? rest.substr(1) : rest);
}

// Names the same tables, in the same order, as `GameTableManager::load`. A new table has to be
// added to both, or the game loads it without its rows being checked here.
void loadEveryTable(TableSources& tables)
{
    tables.load<FishRow, MapRow, OptionItemRow, BoatRow, ResourceRow, CommonRow, ChestRow, CrewRow, QuestRow, AdsIdRow,
                AdsSystemRow, InAppRow, ShopRow, RewardRow, RewardPackageRow, RodRow, ReelRow, FishLineRow, AquariumRow,
                AquariumSlotRow, AchievementsRow, DailyReserveRow, TutorialRow, SummonRow, NormalSummonRow,
                FriendSummonRow, EventMapRow, BossQuestRow>();
}

void checkTableRules(TableSources& tables, const std::set<int>& strings, const std::set<std::string>* sprites)
{
    References references(tables, strings, sprites);
    // Lookups go first, so a missing row is reported ahead of the rules that would stumble over
    // it.
    tables.forEachRow([&](const std::string& table, KLib::TableRow& row) { references.check(table, row); });
    // The texts that only the code names: without one, the game stops when it comes to say it.
    for (const eString name : CodeStrings) {
        const int id = static_cast<int>(name);
        if (strings.contains(id))
            continue;
        // The form decides which file is blamed. The text up to the first ": " must be that file's
        // path, because the install check cuts the fault there to name the file.
        if (tables.form() == TableSources::Form::Authored)
            tables.faults.push_back(format("Strings/En.json: {0}: is missing, and the game names it", id));
        else
            tables.faults.push_back(format("Table/StringTable.txt: has no row {0}, which the game names", id));
    }
    // The checks run in this order and append their faults in it, and the install check throws the
    // first fault of the list. A new check needs the same signature to join it.
    for (auto check :
         {checkCommon, checkGearAndFish, checkMaps, checkGoals, checkTutorial, checkRewards, checkShopAndAds})
        check(tables);
}
