/*
 * Fills the tables from their files and answers lookups of a single field by row id. Each table
 * goes through one wrapper, which passes the AES key and IV to the base class and, in checking
 * mode, also turns a failure or an empty table into an AssetError. The getters share one helper,
 * which reads a field of the row or falls back on a default value.
 */
#include "game/shell/resources/GameTableManager.h"

#include "engine/core/Assets.h"
#include "game/shell/settings/GameConstants.h"

namespace {

// `value` may point to a data member or to a method such as `ResourceRow::fullPath`, since
// std::invoke takes both. Result drops const and reference, so the caller gets a copy of its own,
// and `Result{}` is the empty text, 0 or the enum's zero value.
template <class Row, class Value>
auto readRow(GameTableManager& tables, int id, Value value)
{
    const Row* row = tables.getRow<Row>(Row::TableId, id);
    using Result = std::remove_cvref_t<std::invoke_result_t<Value, const Row&>>;
    return row ? Result(std::invoke(value, *row)) : Result{};
}

} // namespace

template <class B>
void GameTableManager::load(eTable key, const char* filename)
{
    // Outside checking, an exception of the loader passes through as it is, and an empty table is
    // accepted.
    if (!m_isChecking)
        return loadTable<B>(key, filename, GameConstants::AESIv(), GameConstants::AESKey());
    // Only the error needs the extension; the loader is given the name without it.
    const std::string file = std::string(filename) + ".txt";
    try {
        loadTable<B>(key, filename, GameConstants::AESIv(), GameConstants::AESKey());
    } catch (const std::exception& error) {
        throw AssetError(file, error.what());
    }
    // Rows that do not fit leave their table empty, and no table of the game is empty.
    if (getRowCount(key) == 0)
        throw AssetError(file, "holds no row of " + typeName(typeid(typename B::Row)));
}

void GameTableManager::loadToCheck()
{
    // Must be set before `load`, as the wrapper reads it for each table. It is not reset, so this
    // manager stays in checking mode.
    m_isChecking = true;
    load();
}

void GameTableManager::load()
{
    load<FishTable>(eTable::Fish, "Table/FishTable");
    load<MapTable>(eTable::Map, "Table/MapTable");
    load<OptionItemTable>(eTable::OptionItem, "Table/OptionItemTable");
    load<BoatTable>(eTable::Boat, "Table/BoatTable");
    load<ResourceTable>(eTable::Resource, "Table/ResourceTable");
    load<CommonTable>(eTable::Common, "Table/CommonTable");
    load<ChestTable>(eTable::Chest, "Table/ChestTable");
    load<CrewTable>(eTable::Crew, "Table/CrewTable");
    load<QuestTable>(eTable::Quest, "Table/QuestTable");
    load<AdsIdTable>(eTable::AdsId, "Table/AdsIdTable");
    load<AdsSystemTable>(eTable::AdsSystem, "Table/AdsSystemTable");
    load<InAppTable>(eTable::InApp, "Table/InAppTable");
    load<ShopTable>(eTable::Shop, "Table/ShopTable");
    load<RewardTable>(eTable::Reward, "Table/RewardTable");
    load<RewardPackageTable>(eTable::RewardPackage, "Table/RewardPackageTable");
    load<RodTable>(eTable::Rod, "Table/RodTable");
    load<ReelTable>(eTable::Reel, "Table/ReelTable");
    load<FishLineTable>(eTable::FishLine, "Table/FishLineTable");
    load<AquariumTable>(eTable::Aquarium, "Table/AquariumTable");
    load<AquariumSlotTable>(eTable::AquariumSlot, "Table/AquariumSlotTable");
    load<AchievementsTable>(eTable::Achievements, "Table/AchievementsTable");
    load<DailyReserveTable>(eTable::DailyReserve, "Table/DailyReserveTable");
    load<TutorialTable>(eTable::Tutorial, "Table/TutorialTable");
    load<SummonTable>(eTable::Summon, "Table/SummonTable");
    load<NormalSummonTable>(eTable::NormalSummon, "Table/NormalSummonTable");
    load<FriendSummonTable>(eTable::FriendSummon, "Table/FriendSummonTable");
    load<EventMapTable>(eTable::EventMap, "Table/EventMapTable");
    load<BossQuestTable>(eTable::BossQuest, "Table/BossQuestTable");
    // Comes last, so a load that throws leaves `isLoaded` false.
    m_isLoaded = true;
}

void GameTableManager::loadTableForEditor()
{
    // The exchange sets the flag and yields its old value, so a second call returns without
    // loading again.
    if (std::exchange(m_isTableForEditorLoaded, true))
        return;
    load<FishTable>(eTable::Fish, "Table/FishTable");
    load<ChestTable>(eTable::Chest, "Table/ChestTable");
    load<ResourceTable>(eTable::Resource, "Table/ResourceTable");
}

std::string GameTableManager::getResourceFullPath(int resourceId)
{
    return readRow<ResourceRow>(*this, resourceId, &ResourceRow::fullPath);
}

std::string GameTableManager::getResourceFileName(int resourceId)
{
    return readRow<ResourceRow>(*this, resourceId, &ResourceRow::fileName);
}

eAbilityType GameTableManager::getOptionItemType(int tableId)
{
    return readRow<OptionItemRow>(*this, tableId, &OptionItemRow::eAbilityType);
}

// The value of an eCommon is the id of its row in the common table.
int GameTableManager::getCommonIntValue(eCommon id)
{
    return readRow<CommonRow>(*this, static_cast<int>(id), &CommonRow::intValue);
}

float GameTableManager::getCommonFloatValue(eCommon id)
{
    return readRow<CommonRow>(*this, static_cast<int>(id), &CommonRow::floatVlaue);
}

std::string GameTableManager::getCommonStringValue(eCommon id)
{
    return readRow<CommonRow>(*this, static_cast<int>(id), &CommonRow::value);
}
