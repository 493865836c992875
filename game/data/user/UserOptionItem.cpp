/*
 * Tracks how many of each consumable the player holds and which one is equipped for each ability.
 * Two maps carry the state: items by row id, and equipped row ids by ability, with 0 for an empty
 * slot. setDefaults creates the keys of both from the table and a fixed list of abilities, and
 * load then fills in saved values only for keys that exist. Counts are looked up with find, so an
 * id without a row never adds an entry. A change of equipment is saved, announced by messages and
 * followed by a recalculation of the user's status.
 */
#include "game/data/user/UserOptionItem.h"

#include "game/data/user/User.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"

int UserOptionItem::getCount(int tableId) const
{
    const Item* item = m_items.find(tableId);
    return item ? item->count : 0;
}

bool UserOptionItem::isMax(int tableId) const
{
    const Item* item = m_items.find(tableId);
    // An id without an entry counts as full, so a caller that asks before granting an item gets a
    // refusal.
    return !item || item->count >= item->maxCount;
}

bool UserOptionItem::canAcquires() const
{
    return tableOf<OptionItemTable>().findRow([this](const OptionItemRow& row) {
        return !isEquip(row.eAbilityType) && !isMax(row.id) &&
               User::instance().userCurrency().canDecreaseGold(row.price);
    });
}

void UserOptionItem::acquire(int tableId, int count)
{
    Item* item = m_items.find(tableId);
    if (!item)
        return;
    item->isNewAcquired = true;
    // The sum is made in 64 bits so that a huge count cannot overflow before the cap applies. With
    // 8 held, a cap of 10 and a count of 5, the result is 10.
    item->count = static_cast<int>(std::min<std::int64_t>(std::int64_t{item->count} + count, item->maxCount));
    saveData();
}

bool UserOptionItem::isNewAcquired(int tableId) const
{
    const Item* item = m_items.find(tableId);
    return item && item->isNewAcquired;
}

void UserOptionItem::disableNewAcquired(int tableId)
{
    if (Item* item = m_items.find(tableId))
        item->isNewAcquired = false;
}

std::optional<int> UserOptionItem::tryGetEquipIdByAbility(eAbilityType type) const
{
    const int* id = m_equips.find(type);
    return id ? std::optional(*id) : std::nullopt;
}

std::optional<float> UserOptionItem::tryGetEquipAbilityValue(eAbilityType type) const
{
    const auto* row = tryRowOf<OptionItemRow>(tryGetEquipIdByAbility(type).value_or(0));
    return row ? std::optional(row->abilityValue) : std::nullopt;
}

bool UserOptionItem::isEquip(eAbilityType type) const
{
    return tryGetEquipIdByAbility(type).value_or(0) != 0;
}

// Empty slots hold 0, so ask only with a real row id: 0 would match an empty slot.
bool UserOptionItem::isEquip(int tableId) const
{
    return std::ranges::any_of(m_equips, [&](const auto& equip) { return equip.second == tableId; });
}

bool UserOptionItem::equip(eAbilityType type, int tableId)
{
    if (!m_equips.contains(type))
        return false;
    // The old item goes first, so its own refresh and the switching off of its hook effect are
    // posted before the new effect is switched on.
    unequip(type);
    m_equips[type] = tableId;
    saveData();
    User::instance().userStatus().calculate();
    post<MsgUIRefreshOptionItems>(type);
    post<MsgSetActiveHookEffect>(type, true);
    return true;
}

void UserOptionItem::unequip(eAbilityType type)
{
    if (!isEquip(type))
        return;
    // The slot is emptied before saving, while the old id is kept for the message below.
    const int tableId = std::exchange(m_equips[type], 0);
    saveData();
    post<MsgUIRefreshOptionItem>(type, tableId);
    post<MsgSetActiveHookEffect>(type, false);
    User::instance().userStatus().calculate();
}

void UserOptionItem::useItem(eAbilityType type)
{
    Item* item = m_items.find(tryGetEquipIdByAbility(type).value_or(0));
    if (!item || item->count <= 0)
        return;
    // unequip saves too, so the last item needs no second save: a count of 1 drops to 0 and the
    // slot is cleared in the same save.
    if (--item->count == 0)
        unequip(type);
    else
        saveData();
}

void UserOptionItem::resetData()
{
    for (auto& [type, id] : m_equips)
        id = 0;
    // Only the cap survives, because it comes from the table: 7 of 10 becomes 0 of 10, no longer
    // new.
    for (auto& [id, item] : m_items)
        item = {.maxCount = item.maxCount};
}

void UserOptionItem::setDefaults()
{
    for (const OptionItemRow* row : tableOf<OptionItemTable>().rows())
        m_items[row->id] = {.maxCount = row->maxCount};
    for (eAbilityType type : {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::BaitGrade,
                              eAbilityType::Fish, eAbilityType::Sinker})
        m_equips[type] = 0;
}

void UserOptionItem::load(const Data& data)
{
    resetData();
    for (const auto& saved : data.items) {
        Item* item = m_items.find(saved.tableId);
        if (!item)
            continue;
        item->isNewAcquired = saved.isNewAcquired;
        item->count = saved.count;
        int* equipId = m_equips.find(rowOf<OptionItemRow>(saved.tableId).eAbilityType);
        // An item with none left is not equipped again. If two saved items claim one ability, the
        // later one wins.
        if (equipId && saved.isEquip && saved.count > 0)
            *equipId = saved.tableId;
    }
}

void UserOptionItem::store(Data& data) const
{
    for (const auto& [id, item] : m_items)
        data.items.push_back({id, item.count, isEquip(id), item.isNewAcquired});
}
