/*
 * Describes the columns of the gear, boat, crew and option item rows, and finds the rod level that
 * a given power calls for. Rod, reel and line rows each add one column to the shared gear columns,
 * which themselves follow those of the base row.
 */
#include "game/data/tables/GearTables.h"

void GearRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("level", level);
    fields("upgradePrice", upgradePrice);
    // A plain value with no table name, since rods, reels and lines share this base and each
    // continues in its own table.
    fields("nextId", nextId);
}

void RodRow::describe(Fields& fields)
{
    GearRow::describe(fields);
    fields("power", power);
}

int RodTable::getNeedLevelByPower(float power) const
{
    // The bound is inclusive and the first match in table order wins, so the answer is the lowest
    // level only while power rises from row to row. With powers 10, 20 and 30 at levels 1 to 3, 20
    // gives 2, 20.5 gives 3 and 31 gives 0.
    const RodRow* found = findRow([&](const RodRow& row) { return row.power >= power; });
    return found ? found->level : 0;
}

void ReelRow::describe(Fields& fields)
{
    GearRow::describe(fields);
    fields("lengthPercent", lengthPercent);
}

void FishLineRow::describe(Fields& fields)
{
    GearRow::describe(fields);
    fields("length", length);
}

void BoatRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields.row("resId", resId, "Resource");
    fields.row("nameId", nameId, "String");
    fields("spriteName", spriteName);
    fields("speed", speed);
    fields("carry", carry);
    fields("move", move);
    fields("price", price);
    fields("moveAds", moveAds);
}

void CrewRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields.row("nameId", nameId, "String");
    fields.row("resId", resId, "Resource");
    fields("spriteName", spriteName);
    fields("price", price);
    fields("goldBonusRate", goldBonusRate);
}

void OptionItemRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields.row("nameId", nameId, "String");
    fields.row("descId", descId, "String");
    fields.row("resId", resId, "Resource");
    fields("spriteName", spriteName);
    fields("price", price);
    fields("maxCount", maxCount);
    fields("eAbilityType", eAbilityType);
    fields("abilityValue", abilityValue);
}
