#pragma once

#include "game/data/user/UserBase.h"

/// The chests that were picked up and wait on the HUD to be opened.
class UserChest : public UserSaved<UserChestData> {
public:
    static constexpr int PoolSize = 20;

    struct Chest {
        int tableId = 0;
        int uid = 0;
        /// The option item or the gold that it holds.
        int itemId = 0;
        int rewardCount = 0;
        bool isOpened = false;
    };

    /// By uid.
    const OrderedMap<int, Chest>& chests() const { return m_chests; }
    std::optional<Chest> getChest(int uid) const;
    bool isOpened(int uid) const;

    /// The new chest's uid, or 0 when the player can hold no more.
    int acquireChest(int tableId, int itemId, int rewardCount);
    void setOpened(int uid, bool isOpen);
    void removeChest(int uid);
    /// With the uid. The HUD's chest notifier drops its item on this.
    Signal<int> chestRemoved;

private:
    void setDefaults() override;
    void load(const Data& data) override;
    void store(Data& data) const override;
    int add(Chest chest);

    UidPool m_uidPool;
    int m_maxChest = 0;
    OrderedMap<int, Chest> m_chests;
};
