#pragma once

#include "game/data/user/UserBase.h"

/// The consumables that the player holds, and the one that is equipped for each ability.
class UserOptionItem : public UserSaved<UserOptionItemData> {
public:
    struct Item {
        bool isNewAcquired = false;
        int count = 0;
        int maxCount = 0;
    };

    /// Every row of the table, in its order.
    const OrderedMap<int, Item>& items() const { return m_items; }
    /// The equipped id of every ability; 0 is none.
    const OrderedMap<eAbilityType, int>& equips() const { return m_equips; }

    int getCount(int tableId) const;
    bool isMax(int tableId) const;
    /// The gold covers an item for an ability that has none equipped.
    bool canAcquires() const;
    void acquire(int tableId, int count);
    bool isNewAcquired(int tableId) const;
    void disableNewAcquired(int tableId);

    /// 0 when nothing is equipped; nothing for the ability None.
    std::optional<int> tryGetEquipIdByAbility(eAbilityType type) const;
    /// Nothing when nothing is equipped.
    std::optional<float> tryGetEquipAbilityValue(eAbilityType type) const;
    bool isEquip(eAbilityType type) const;
    bool isEquip(int tableId) const;
    bool equip(eAbilityType type, int tableId);
    void unequip(eAbilityType type);
    /// Spends one of the equipped item, and unequips it when that was the last.
    void useItem(eAbilityType type);
    void resetData();

private:
    void setDefaults() override;
    void load(const Data& data) override;
    void store(Data& data) const override;

    OrderedMap<int, Item> m_items;
    OrderedMap<eAbilityType, int> m_equips;
};
