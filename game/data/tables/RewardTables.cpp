#include "game/data/tables/RewardTables.h"

void RewardRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("rewardType", rewardType);
    fields("minCount", minCount);
    fields("maxCount", maxCount);
    fields.row("optionItemId", optionItemId, "OptionItem");
    fields.row("rewardPackageId", rewardPackageId, "RewardPackage");
    fields("spriteName", spriteName);
}

void RewardPackageRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("rewardIds", rewardIds);
}

void ChestRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("chestType", chestType);
    fields.row("resId", resId, "Resource");
    fields("notificatorPrefabIndex", notificatorPrefabIndex);
    fields.row("rewardId", rewardId, "Reward");
    fields("openSpriteName", openSpriteName);
    fields("closeSpriteName", closeSpriteName);
    fields.row("nameId", nameId, "String");
}

void DailyReserveRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields.row("rewardId", rewardId, "Reward");
    fields.row("nextId", nextId, "DailyReserve");
}
