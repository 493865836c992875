#pragma once

#include "engine/system/DateTime.h"
#include "game/data/user/UserBase.h"

/// The aquariums. A fish earns gold into its aquarium's safe for a while after it is placed or fed, wherever the
/// player is and also while the game is closed. Its timed works are keyed by the uid that it gets with its slot.
class UserAquarium : public UserSaved<UserAquariumData> {
public:
    static constexpr int PoolSize = 50;

    struct Slot {
        bool isAquired = false;
        /// Both are 0 in an empty slot.
        int uid = 0;
        int fishId = 0;
        std::optional<Vec3> fishPos = {};
        /// Of its current earning period. The works count frames, which drift from the clock; this keeps the sum exact.
        int paidSeconds = 0;
    };
    /// By slot id. The unlocked slots come first, and the fish fill the first of those.
    using Slots = OrderedMap<int, Slot>;

    struct Aquarium {
        int tableId = 0;
        std::int64_t maxSafeGold = 0;
        std::int64_t safeGold = 0;
        Slots slots;
    };

    std::int64_t getSafeGold(int tableId) const;
    /// Unlocked slots.
    int getSlotCount(int tableId) const;
    int getFishcount(int tableId) const;
    bool isFishEmpty(int tableId) const { return getFishcount(tableId) == 0; }
    bool canAddFish(int tableId, int count) const;
    bool isMaxSlot(int tableId) const;
    const Slots& getSlots(int tableId) const;
    /// When to remind the player of the gold, if there is any to come.
    std::optional<DateTime> getNotifyTime() const;

    void addFish(int tableId, int fishId);
    void removeFish(int tableId, int slotId);
    void addSlot(int tableId);
    /// Moves the safe to the wallet.
    void collectGold(int tableId);
    /// Feeds the fish, which starts their earning periods again.
    void reviveScheduler(int tableId);

    // These three do not save.
    void increaseSafeGold(int tableId, std::int64_t gold);
    void setSlotFishPos(int tableId, int slotUID, Vec3 position);
    /// Credits the time that the game spent paused.
    void syncScheduler();

private:
    void setDefaults() override;
    void load(const Data& data) override;
    void store(Data& data) const override;

    /// Adds to `unplaced` the fish that find no slot.
    void loadAquarium(Aquarium& aquarium, const UserAquariumData::AquariumData& saved, std::vector<int>& unplaced);
    /// Never pays beyond the fish's earning period.
    void pay(int tableId, int uid, int seconds);
    void catchUp(int tableId, const Slot& slot, DateTime now);
    void createFishCollectScheduler(int tableId, const Slot& slot, DateTime start);
    void createSFishEndScheduler(int tableId, const Slot& slot, DateTime start);
    void createFeedScheduler(int tableId, DateTime start);

    UidPool m_uidPool;
    OrderedMap<int, Aquarium> m_aquariums;
};
