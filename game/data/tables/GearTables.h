#pragma once

#include "game/data/tables/TableTypes.h"

/// One level of an upgrade chain.
struct GearRow : KLib::TableRow {
    int level = 0;
    /// Gold to reach the next level.
    int upgradePrice = 0;
    /// 0 at the last level.
    int nextId = 0;

    void describe(Fields& fields) override;
};

/// A level of the rod.
struct RodRow : GearRow {
    static constexpr eTable TableId = eTable::Rod;

    float power = 0;

    void describe(Fields& fields) override;
};

class RodTable : public KLib::Table<RodRow> {
public:
    /// The first level that is strong enough, or 0 when none is.
    int getNeedLevelByPower(float power) const;
};

/// A level of the reel.
struct ReelRow : GearRow {
    static constexpr eTable TableId = eTable::Reel;

    /// The fraction of the line's length that the reel adds.
    float lengthPercent = 0;

    void describe(Fields& fields) override;
};

class ReelTable : public KLib::Table<ReelRow> {};

/// A level of the line.
struct FishLineRow : GearRow {
    static constexpr eTable TableId = eTable::FishLine;

    float length = 0;

    void describe(Fields& fields) override;
};

class FishLineTable : public KLib::Table<FishLineRow> {};

/// A boat; the player starts with row 1.
struct BoatRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Boat;

    int resId = 0;
    int nameId = 0;
    std::string spriteName;
    float speed = 0;
    int carry = 0;
    /// Sailing range.
    float move = 0;
    int price = 0;
    /// Sailing range after an ad.
    float moveAds = 0;

    void describe(Fields& fields) override;
};

class BoatTable : public KLib::Table<BoatRow> {};

/// A crew member; the player starts with row 1.
struct CrewRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Crew;

    int nameId = 0;
    int resId = 0;
    std::string spriteName;
    int price = 0;
    /// The share of a fish's price that is added when it is sold.
    float goldBonusRate = 0;

    void describe(Fields& fields) override;
};

class CrewTable : public KLib::Table<CrewRow> {};

/// A consumable that is equipped for one ability.
struct OptionItemRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::OptionItem;

    int nameId = 0;
    int descId = 0;
    int resId = 0;
    std::string spriteName;
    int price = 0;
    int maxCount = 0;
    ::eAbilityType eAbilityType{};
    float abilityValue = 0;

    void describe(Fields& fields) override;
};

class OptionItemTable : public KLib::Table<OptionItemRow> {};
