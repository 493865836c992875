#pragma once

#include "game/data/tables/CommonTables.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GearTables.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/tables/MapTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "klib/core/table/TableManager.h"

/// The game's 28 tables. Most readers want the three functions below the class.
class GameTableManager : public KLib::TableManager<GameTableManager> {
public:
    bool isLoaded() const { return m_isLoaded; }
    /// Loads every table as `initialize` does, into a manager made for checking the install: the first table that is
    /// missing, cannot be decrypted or holds no row that fits its class throws AssetError.
    void loadToCheck();
    /// Loads only the tables that placing fish and chests on a map needs.
    void loadTableForEditor();

    // A missing row is logged and gives the empty text, None or 0.
    std::string getResourceFullPath(int resourceId);
    std::string getResourceFileName(int resourceId);
    eAbilityType getOptionItemType(int tableId);
    int getCommonIntValue(eCommon id);
    float getCommonFloatValue(eCommon id);
    std::string getCommonStringValue(eCommon id);

private:
    void load() override;
    template <class B>
    void load(eTable key, const char* filename);

    bool m_isChecking = false;
    bool m_isLoaded = false;
    bool m_isTableForEditorLoaded = false;
};

/// A table by its class: `tableOf<RodTable>().getNeedLevelByPower(20)`, `for (auto* row : tableOf<MapTable>().rows())`.
template <class Table>
const Table& tableOf()
{
    return *GameTableManager::instance().getTable<Table>(Table::Row::TableId);
}

/// The row of an id that may not be in its table (one from a save, or 0 for none); null and silent when it is not.
template <class Row>
const Row* tryRowOf(int id)
{
    auto& tables = GameTableManager::instance();
    return id != 0 && tables.existRow(Row::TableId, id) ? tables.getRow<Row>(Row::TableId, id) : nullptr;
}

/// The row of an id that must be in its table: `rowOf<FishRow>(id).price`. A missing row is logged and throws.
template <class Row>
const Row& rowOf(int id)
{
    const Row* row = GameTableManager::instance().getRow<Row>(Row::TableId, id);
    if (!row)
        throw std::out_of_range("No " + typeName(typeid(Row)) + " " + std::to_string(id));
    return *row;
}
