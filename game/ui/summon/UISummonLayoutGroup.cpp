/*
 * Builds the summon page as nested lists: the page adds an item for each active ground, that item
 * fills its own list from the ground's summon rows, and each row becomes a card. Create data
 * carries the ids down this chain, and the items look up tables and user data by them. In the
 * other direction, a card whose summon ends finds the page among its parents and refreshes it.
 * Dispose clears the page's built flag, so that it can be filled again.
 */
#include "game/ui/summon/UISummonLayoutGroup.h"

#include "engine/ui/Image.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/ui/carry/UIFishLayoutGroup.h"

#include <algorithm>

void UISummonLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    m_card.describe(fields);
    fields("fishConditionLayoutGroupItem", m_fishConditionLayoutGroupItem);
    fields.handler("onSummon", [this] { onSummon(); });
}

void UISummonLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    // The cast is to a reference, so create data of another type throws std::bad_cast here.
    const auto& data = dynamic_cast<const UISummonLayoutGroupItemCreateData&>(createData);
    m_normalSummonTableId = data.normalSummonTableId;
    m_card.setSummon(data.summonTableId);
    m_fishConditionLayoutGroupItem->initialize(
        UIFishLayoutGroupItemCreateData(rowOf<NormalSummonRow>(m_normalSummonTableId).conditionFishLinkId));
    // This comes last because it needs both the row id and the summon id stored above.
    refresh();
}

void UISummonLayoutGroupItem::refresh()
{
    // The id is 0 until initialize has run, and a refresh before that has no row to read.
    if (m_normalSummonTableId <= 0)
        return;
    const NormalSummonRow& row = rowOf<NormalSummonRow>(m_normalSummonTableId);
    const auto [count, maxCount] = User::instance().userSummon().getConditionCount(row.id);
    // The name passed is that of the fish to be caught, not of the one that is summoned.
    m_card.refresh({StringHelper::get(rowOf<FishRow>(row.conditionFishLinkId).nameId), count, maxCount, row.mapId});
}

void UISummonLayoutGroupItem::eachFrame()
{
    // updateTime is true in a single frame for each summon that ends, so the whole page is
    // refreshed once and not every frame.
    if (!m_card.updateTime())
        return;
    // The end of this summon frees the buttons of all the others.
    if (const auto page = object().getInParents<UISummonMapLayoutGroup>())
        page->refresh();
}

void UISummonLayoutGroupItem::onSummon()
{
    // The count is spent only after the player says yes. The id is captured by value, so the
    // action does not need this item.
    m_card.ask([id = m_normalSummonTableId] { User::instance().userSummon().summon(id); });
}

void UISummonLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    const int mapId = dynamic_cast<const UISummonLayoutGroupCreateData&>(createData).mapTableId;
    // Each row gives a card two ids: its own, for the catches and the ground, and the linked
    // summon's, for the fish and the timer.
    for (const NormalSummonRow* row : tableOf<NormalSummonTable>().getMapByRows(mapId))
        addPoolItem<UISummonLayoutGroupItem>(UISummonLayoutGroupItemCreateData(row->id, row->summonLinkId));
}

void UISummonMapLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("textName", m_textName);
    fields("imgMapIcon", m_imgMapIcon);
    fields("summonLayoutGroup", m_summonLayoutGroup);
}

void UISummonMapLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    m_mapTableId = dynamic_cast<const UISummonMapLayoutGroupItemCreateData&>(createData).mapTableId;
    const MapRow& row = rowOf<MapRow>(m_mapTableId);
    TextExtension::setText(m_textName, StringHelper::get(row.mapNameId));
    m_imgMapIcon->setSprite(ResourceManager::instance().getSprite(row.iconMiniName));
    initializeSummonLayoutGroup();
}

void UISummonMapLayoutGroupItem::initializeSummonLayoutGroup()
{
    m_summonLayoutGroup->initialize(UISummonLayoutGroupCreateData(m_mapTableId));
}

void UISummonMapLayoutGroupItem::Dispose(bool disposing)
{
    // The inner list is disposed first, while the item that holds it is still whole.
    m_summonLayoutGroup->Dispose(disposing);
    UILayoutGroupItem::Dispose(disposing);
}

void UISummonMapLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    // A second call changes nothing until Dispose, so showing the page again does not add the
    // grounds twice.
    if (std::exchange(m_initialized, true))
        return;
    UILayoutGroup::initialize(createData);

    std::vector<int> mapIds;
    for (const MapRow* row : tableOf<MapTable>().rows())
        if (row->active)
            mapIds.push_back(row->id);
    // Stable, so the other grounds keep their table order. With grounds 1, 2, 3, 4 and the player
    // on 3, the page shows 3, 1, 2, 4.
    std::ranges::stable_partition(mapIds, [](int id) { return id == User::instance().userMap().curMapId(); });
    for (const int id : mapIds)
        addItem<UISummonMapLayoutGroupItem>(UISummonMapLayoutGroupItemCreateData(id));
}

void UISummonMapLayoutGroup::Dispose(bool disposing)
{
    // If this stayed set, the next initialize would return at once and the page would not be
    // rebuilt.
    m_initialized = false;
    UILayoutGroup::Dispose(disposing);
}
