#pragma once

#include "game/data/tables/TableTypes.h"

/// The rows of the common table.
enum class eCommon {
    MaxChest = 1,
    BaitHp,
    HangedReelSpeed,
    ReelReturnSpeed,
    VersionCheckCount,
    BoatMaxMove,
    BoatMaxCarry,
    BoatMaxSpeed,
    ReelSpeed,
    DailyReserveTime,
    DefaultGold,
    AquariumGoldNotifyTime,
    AdsUpgradeMaxLevel,
    SinkSpeed,
    FriendSummonConditionCount,
    FBLoginBonusPackageId,
    RadarTime,
    RadarCoolTime,
    RadarSearchLevel,
};

/// A constant of the game rules, as a text and as the numbers that it reads as.
struct CommonRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Common;

    std::string value;

    void describe(Fields& fields) override;
    void initialize() override;
    int intValue() const { return m_intValue; }
    float floatVlaue() const { return m_floatValue; }

private:
    int m_intValue = 0;
    float m_floatValue = 0;
};

class CommonTable : public KLib::Table<CommonRow> {};

/// Where an asset lies.
struct ResourceRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Resource;

    std::string path;
    std::string fileName;

    void describe(Fields& fields) override;
    std::string fullPath() const;
};

class ResourceTable : public KLib::Table<ResourceRow> {};
