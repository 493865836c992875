/*
 * Describes the columns of the map, event map, aquarium and aquarium slot rows. Maps and event
 * maps share the ground columns and add their own after them, so a column added to the ground row
 * is expected in both tables.
 */
#include "game/data/tables/MapTables.h"

void GroundRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields.row("fishMapResId", fishMapResId, "Resource");
    fields.row("bgMapResId", bgMapResId, "Resource");
    fields.row("dayResId", dayResId, "Resource");
    fields.row("mapNameId", mapNameId, "String");
    fields("moveEnd", moveEnd);
    // Refers to a fish, not to another map: the opening condition is tied to a row of the fish
    // table.
    fields.row("openConditionFishId", openConditionFishId, "Fish");
    fields.row("bgmResId", bgmResId, "Resource");
    fields("dayEvaluate", dayEvaluate);
    fields("iconName", iconName);
    fields("iconMiniName", iconMiniName);
    fields("active", active);
}

void MapRow::describe(Fields& fields)
{
    GroundRow::describe(fields);
    fields.row("titleFishResId", titleFishResId, "Resource");
    fields.row("observeMapPathResId", observeMapPathResId, "Resource");
}

void EventMapRow::describe(Fields& fields)
{
    GroundRow::describe(fields);
    fields("eventTime", eventTime);
    fields("iconBackColor", iconBackColor);
}

void AquariumRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields.row("bgMapResId", bgMapResId, "Resource");
    // A list of ids passed as a plain value, so unlike the background id above it names no table.
    fields("defaultSlotIds", defaultSlotIds);
    fields("maxSafeGold", maxSafeGold);
    fields("feedTime", feedTime);
}

void AquariumSlotRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("price", price);
    fields("priceType", priceType);
}
