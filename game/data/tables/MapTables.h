#pragma once

#include "game/data/tables/TableTypes.h"

/// What fishing grounds and event maps have in common.
struct GroundRow : KLib::TableRow {
    int fishMapResId = 0;
    int bgMapResId = 0;
    int dayResId = 0;
    int mapNameId = 0;
    /// The boat may sail up to this x.
    float moveEnd = 0;
    /// The map unlocks once this fish is in the catalog.
    int openConditionFishId = 0;
    int bgmResId = 0;
    /// Where the day cycle starts.
    float dayEvaluate = 0;
    std::string iconName;
    std::string iconMiniName;
    /// False keeps it closed: a ground shows "coming soon" on its card and is left out of the summons.
    bool active = false;

    void describe(Fields& fields) override;
};

/// A fishing ground.
struct MapRow : GroundRow {
    static constexpr eTable TableId = eTable::Map;

    int titleFishResId = 0;
    int observeMapPathResId = 0;

    void describe(Fields& fields) override;
};

class MapTable : public KLib::Table<MapRow> {};

/// The timed ground of one day of the week; row 1 is Sunday.
struct EventMapRow : GroundRow {
    static constexpr eTable TableId = eTable::EventMap;

    /// Seconds.
    int eventTime = 0;
    Color iconBackColor = Color::clear();

    void describe(Fields& fields) override;
};

class EventMapTable : public KLib::Table<EventMapRow> {};

/// An aquarium.
struct AquariumRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Aquarium;

    int bgMapResId = 0;
    std::vector<int> defaultSlotIds;
    std::int64_t maxSafeGold = 0;
    /// Seconds from one feeding until the next is allowed.
    float feedTime = 0;

    void describe(Fields& fields) override;
    bool containDefaultSlotId(int tableId) const { return std::ranges::count(defaultSlotIds, tableId) > 0; }
};

class AquariumTable : public KLib::Table<AquariumRow> {};

/// A place for one fish in an aquarium.
struct AquariumSlotRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::AquariumSlot;

    int price = 0;
    ePriceType priceType{};

    void describe(Fields& fields) override;
};

class AquariumSlotTable : public KLib::Table<AquariumSlotRow> {};
