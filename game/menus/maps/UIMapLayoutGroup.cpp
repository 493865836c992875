/*
 * Fills the map page once with the event card followed by a card for each row of the map table,
 * and allows a rebuild after disposal.
 */
#include "game/menus/maps/UIMapLayoutGroup.h"

#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/menus/maps/UIMapCards.h"
#include "game/shell/resources/GameTableManager.h"

void UIMapLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    // The exchange sets the flag and yields its old value, so a second call returns before it can
    // add every card again.
    if (std::exchange(m_initialized, true))
        return;
    UILayoutGroup::initialize(createData);
    addItems();
}

void UIMapLayoutGroup::Dispose(bool disposing)
{
    if (disposing)
        m_initialized = false;
    UILayoutGroup::Dispose(disposing);
}

void UIMapLayoutGroup::addItems()
{
    addEventMapItems();
    addMapItems();
}

void UIMapLayoutGroup::addEventMapItems()
{
    const int id = User::instance().userEventMap().admissionEventMapId();
    UIMapEventLayoutGroupItemCreateData data(rowOf<EventMapRow>(id));
    // Picks another prefab than the ground cards, which keep the default index.
    data.itemPrefabIndex = 1;
    addPoolItem<UIMapEventLayoutGroupItem>(data);
}

void UIMapLayoutGroup::addMapItems()
{
    for (const MapRow* row : tableOf<MapTable>().rows())
        addPoolItem<UIMapLayoutGroupItem>(UIMapLayoutGroupItemCreateData(*row));
}
