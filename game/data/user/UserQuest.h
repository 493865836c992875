#pragma once

#include "game/data/user/UserBase.h"

/// The running quest of each slot.
class UserQuest : public UserSaved<UserQuestData> {
public:
    struct Quest {
        int tableId = 0;
        std::vector<int> completeFishIds = {};
    };

    const OrderedMap<eQuestSlot, Quest>& quests() const { return m_quests; }
    int getQuestId(eQuestSlot slot) const;
    int getRemainCount(eQuestSlot slot) const;
    bool isCompleted(eQuestSlot slot) const;
    /// Whether the fish is marked.
    bool containFishId(eQuestSlot slot, int fishId) const;

    /// Marks the fish in every quest that asks for it.
    void addFishId(int fishId);
    void completeQuest(eQuestSlot slot);
    /// Draws a new quest and returns its id.
    int refreshQuest(eQuestSlot slot);

    bool isShowedToast = false;

private:
    void setDefaults() override;
    void load(const Data& data) override;
    void loadNothing() override;
    void store(Data& data) const override;

    OrderedMap<eQuestSlot, Quest> m_quests;
};

/// Which bosses were caught, and for which of them the reward was taken.
class UserBossQuest : public UserSaved<UserBossQuestData> {
public:
    bool isHunted(int tableId) const;
    bool isRewarded(int tableId) const;
    /// Whether any reward is waiting.
    bool isHunted() const;

    void setHuntedByFish(int fishId);
    void setHunted(int tableId);
    void setRewarded(int tableId);

    bool isShowBookMarkerOnce = false;

private:
    struct BossQuest {
        bool isHunted = false;
        bool isRewarded = false;

        bool operator==(const BossQuest&) const = default;
    };

    void setDefaults() override;
    void load(const Data& data) override;
    void store(Data& data) const override;
    void advance(int tableId, BossQuest state);

    OrderedMap<int, BossQuest> m_bossQuests;
};
