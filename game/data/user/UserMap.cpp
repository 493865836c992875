/*
 * Tracks which grounds are unlocked and entered, with one entry per table row. The defaults create
 * the entries; loading and the flag setters change existing ones, so an id outside the table is
 * ignored.
 */
#include "game/data/user/UserMap.h"

#include "game/shell/resources/GameTableManager.h"

void UserMap::setCurMapId(int tableId)
{
    m_curMapId = tableId;
    saveData();
}

bool UserMap::isAcquired(int tableId) const
{
    const Map* map = m_maps.find(tableId);
    return map && map->isAcquired;
}

bool UserMap::isEntry(int tableId) const
{
    const Map* map = m_maps.find(tableId);
    return map && map->isEntry;
}

std::vector<int> UserMap::getAcquired() const
{
    std::vector<int> ids;
    for (const auto& [id, map] : m_maps)
        if (map.isAcquired)
            ids.push_back(id);
    return ids;
}

// `flag` selects the member to set, which lets `acquire` and `entry` share the lookup and the
// save. Flags are raised here, not lowered.
void UserMap::setFlag(int tableId, bool Map::*flag)
{
    if (Map* map = m_maps.find(tableId)) {
        map->*flag = true;
        saveData();
    }
}

void UserMap::setDefaults()
{
    for (int id : tableOf<MapTable>().getIds())
        m_maps[id] = {.isAcquired = id == 1, .isEntry = id == 1};
    m_curMapId = 1;
}

void UserMap::load(const Data& data)
{
    // Clears what the defaults or an earlier load had set, since the record lists just the
    // acquired maps.
    for (auto& [id, map] : m_maps)
        map = {};
    for (const auto& saved : data.mapDatas)
        if (Map* map = m_maps.find(saved.tableId))
            *map = {.isAcquired = true, .isEntry = saved.isEntry || saved.tableId == 1};
    m_curMapId = m_maps.contains(data.curMapId) ? data.curMapId : 1;
}

void UserMap::store(Data& data) const
{
    for (int id : getAcquired())
        data.mapDatas.push_back({id, isEntry(id)});
    // During an event map the current id is 0, so the ground to return to is saved: with prevMapId
    // 3, the next load starts at 3.
    data.curMapId = m_curMapId > 0 ? m_curMapId : prevMapId;
}
