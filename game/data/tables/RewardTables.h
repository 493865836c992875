#pragma once

#include "game/data/tables/TableTypes.h"

/// Something to be given.
struct RewardRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Reward;

    eRewardType rewardType{};
    int minCount = 0;
    int maxCount = 0;
    int optionItemId = 0;
    int rewardPackageId = 0;
    std::string spriteName;

    void describe(Fields& fields) override;
};

class RewardTable : public KLib::Table<RewardRow> {};

/// Rewards that are given together.
struct RewardPackageRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::RewardPackage;

    std::vector<int> rewardIds;

    void describe(Fields& fields) override;
};

class RewardPackageTable : public KLib::Table<RewardPackageRow> {};

/// A kind of chest: 1 is silver and 2 is gold.
struct ChestRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Chest;

    eChestType chestType{};
    int resId = 0;
    int notificatorPrefabIndex = 0;
    int rewardId = 0;
    std::string openSpriteName;
    std::string closeSpriteName;
    int nameId = 0;

    void describe(Fields& fields) override;
};

class ChestTable : public KLib::Table<ChestRow> {};

/// One day's gift.
struct DailyReserveRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::DailyReserve;

    int rewardId = 0;
    int nextId = 0;

    void describe(Fields& fields) override;
};

class DailyReserveTable : public KLib::Table<DailyReserveRow> {};
