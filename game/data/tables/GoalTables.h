#pragma once

#include "game/data/tables/TableTypes.h"

/// Fish to deliver, and the gold for them.
struct QuestRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Quest;

    int nameId = 0;
    int descId = 0;
    ::eQuestSlot eQuestSlot{};
    std::vector<int> fishIds;
    int reward = 0;
    int mapId = 0;

    void describe(Fields& fields) override;
    std::vector<int> getFishList() const { return fishIds; }
    bool containFishId(int fishId) const { return std::ranges::count(fishIds, fishId) > 0; }
};

class QuestTable : public KLib::Table<QuestRow> {
public:
    /// A random quest of that slot on one of those maps, or null.
    const QuestRow* getRandRowBySlotIdx(eQuestSlot eSlot, const std::vector<int>& mapIds) const;
};

/// The boss of a ground.
struct BossQuestRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::BossQuest;

    std::string spriteName;
    int mapId = 0;
    int fishId = 0;
    int reward = 0;
    Color nameColor = Color::clear();

    void describe(Fields& fields) override;
};

class BossQuestTable : public KLib::Table<BossQuestRow> {
public:
    /// Null when there is none.
    const BossQuestRow* getRowByMap(int mapId) const;
    const BossQuestRow* getRowByFish(int fishId) const;
};

/// A special fish that can be called onto the field.
struct SummonRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Summon;

    int fishLinkId = 0;
    /// Seconds for which it stays.
    float duration = 0;

    void describe(Fields& fields) override;
};

class SummonTable : public KLib::Table<SummonRow> {};

/// A summon that is earned by catching another fish often enough.
struct NormalSummonRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::NormalSummon;

    int summonLinkId = 0;
    int conditionFishLinkId = 0;
    int maxConditionCount = 0;
    int mapId = 0;

    void describe(Fields& fields) override;
};

class NormalSummonTable : public KLib::Table<NormalSummonRow> {
public:
    /// The rows of a map, in table order.
    std::vector<const NormalSummonRow*> getMapByRows(int mapId) const;
};

/// A summon that is earned by confirming friends.
struct FriendSummonRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::FriendSummon;

    int summonLinkId = 0;
    int mapId = 0;

    void describe(Fields& fields) override;
};

class FriendSummonTable : public KLib::Table<FriendSummonRow> {};

/// An achievement of the game services.
struct AchievementsRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Achievements;

    eAchievementType achievementType{};
    int value = 0;
    std::string achievementId;

    void describe(Fields& fields) override;
};

class AchievementsTable : public KLib::Table<AchievementsRow> {};

/// One step of the tutorial.
struct TutorialRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Tutorial;

    /// A template in the folder "Tutorial".
    std::string prefabName;
    /// The tag of the object that the step points at.
    std::string tagName;
    float openDelayTime = 0;
    float fadeOpenTime = 0;
    float fadeCloseTime = 0;
    float closeDelayTime = 0;
    int descId = 0;
    int nextId = 0;
    bool isTimeStop = false;
    bool useSkip = false;

    void describe(Fields& fields) override;
};

class TutorialTable : public KLib::Table<TutorialRow> {};
