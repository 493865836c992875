/*
 * Builds a strip of slots from the user's equipped option items and finds a slot by its ability or
 * by its item. The equips are read once, in `initialize`, so a later change has to reach the slot
 * through `refreshData`. A slot keeps its ability from then on, while the item it shows can be
 * swapped.
 */
#include "game/menus/tackle/UIEquippedOptionItemLayoutGroup.h"

#include "engine/ui/Image.h"
#include "game/data/tables/GearTables.h"
#include "game/data/user/User.h"
#include "game/menus/tackle/UIBoxMenuWindow.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/windows/GameUIManager.h"

using Slot = UIEquippedOptionItemLayoutGroupItem;

void Slot::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("imgItemIcon", m_imgItemIcon);
    fields("imgCount", m_imgCount);
}

void Slot::whenCreated()
{
    Console::assertThat(m_imgItemIcon && m_imgCount);
}

void Slot::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    const auto& data = dynamic_cast<const UIEquippedOptionItemLayoutGroupItemCreateData&>(createData);
    m_type = data.type;
    refreshData(data.tableId);
}

void Slot::onClick()
{
    gameUI().openBoxMenuWindow({});
}

void Slot::refresh()
{
    m_imgItemIcon->object().setActive(m_tableId > 0);
    // An empty slot has id 0, for which no row is looked up; its icon is hidden and keeps the old
    // sprite until an item arrives.
    if (m_tableId > 0)
        m_imgItemIcon->setSprite(ResourceManager::instance().getSprite(rowOf<OptionItemRow>(m_tableId).spriteName));
}

void Slot::refreshData(int tableId)
{
    m_tableId = tableId;
    refresh();
}

void UIEquippedOptionItemLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    for (const auto& [type, tableId] : User::instance().userOptionItem().equips())
        addItem<Slot>(UIEquippedOptionItemLayoutGroupItemCreateData(type, tableId));
}

Ref<Slot> UIEquippedOptionItemLayoutGroup::getItemByTableId(int tableId) const
{
    // Empty slots take part in the search, so asking for 0 gives the first empty one.
    for (const Ref<Slot>& slot : items<Slot>())
        if (slot->tableId() == tableId)
            return slot;
    return nullptr;
}

Ref<Slot> UIEquippedOptionItemLayoutGroup::getItemByType(eAbilityType type) const
{
    for (const Ref<Slot>& slot : items<Slot>())
        if (slot->type() == type)
            return slot;
    // Callers must expect null, as an ability without an entry in the equips has no slot.
    return nullptr;
}
