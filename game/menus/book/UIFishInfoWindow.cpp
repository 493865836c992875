/*
 * Fills a window about one fish from its table row: price, name, description, icon and the maps
 * where it lives. The caller passes just a table id; the row is looked up when the window is
 * initialized, and the habitat icons are added to a layout group one by one.
 */
#include "game/menus/book/UIFishInfoWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/MapTables.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/ui/carry/UIFishLayoutGroup.h"

#include <set>

void UIFishInfoWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("fishLayoutGroupItem", m_fishLayoutGroupItem);
    fields("mapMiniLayoutGroup", m_mapMiniLayoutGroup);
    fields("textName", m_textName);
    fields("textDesc", m_textDesc);
    fields("textPrice", m_textPrice);
}

void UIFishInfoWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_fishLayoutGroupItem && m_mapMiniLayoutGroup && m_textName && m_textDesc && m_textPrice);
}

void UIFishInfoWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    // The window options must hold a UIFishInfoWindowCreateData. Its default id is 0, so the
    // caller has to set the id of an existing fish.
    const FishRow& fish = rowOf<FishRow>(createData->as<UIFishInfoWindowCreateData>().tableId);
    m_textPrice->setText(ExtensionHelper::intComma(fish.price));
    TextExtension::setText(m_textName, StringHelper::get(fish.nameId));
    TextExtension::setText(m_textDesc, StringHelper::get(fish.descId));
    showHabitats(fish);
    m_fishLayoutGroupItem->initialize(UIFishLayoutGroupItemCreateData(fish.id));
}

void UIFishInfoWindow::showHabitats(const FishRow& fish)
{
    // Takes the GroundRow that MapRow and EventMapRow have in common, so both loops below can
    // share it.
    const auto add = [this](const GroundRow& map) {
        m_mapMiniLayoutGroup->addItem<UIMapMiniLayoutGroupItem>(UIMapMiniLayoutGroupItemCreateData(map.iconMiniName));
    };
    m_mapMiniLayoutGroup->initialize();
    for (const int id : fish.habitatMapIds)
        if (id > 0)
            add(rowOf<MapRow>(id));

    // The event maps of several days may be the same waters.
    std::set<std::string> shown;
    // The insert reports false for an icon name already in the set, which skips that map: event
    // maps with icons A, B, A add two pictures. Normal maps are not entered in the set, so they do
    // not hide an event map.
    for (const int id : fish.habitatEventMapIds)
        if (id > 0 && shown.insert(rowOf<EventMapRow>(id).iconName).second)
            add(rowOf<EventMapRow>(id));
}

void UIMapMiniLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("imgMapMiniIcon", m_imgMapMiniIcon);
}

void UIMapMiniLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    const auto& data = dynamic_cast<const UIMapMiniLayoutGroupItemCreateData&>(createData);
    m_imgMapMiniIcon->setSprite(ResourceManager::instance().getSprite(data.spriteName));
}
