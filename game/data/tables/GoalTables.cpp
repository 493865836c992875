/*
 * Describes the columns of the quest, boss, summon, achievement and tutorial rows, and answers
 * lookups by slot, map or fish. The lookups scan the rows and hand out pointers to the table's own
 * rows, which callers must not delete. Normal and friend summons do not name the summoned fish
 * themselves: they link to a summon row, which holds the fish and its duration.
 */
#include "game/data/tables/GoalTables.h"

#include "engine/core/Random.h"

void QuestRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields.row("nameId", nameId, "String");
    fields.row("descId", descId, "String");
    fields("eQuestSlot", eQuestSlot);
    fields("fishIds", fishIds);
    fields("reward", reward);
    fields.row("mapId", mapId, "Map");
}

const QuestRow* QuestTable::getRandRowBySlotIdx(eQuestSlot eSlot, const std::vector<int>& mapIds) const
{
    std::vector<const QuestRow*> candidates;
    // Testing the count against 0 adds a quest once even if its map is listed twice, so repeats in
    // `mapIds` do not raise its odds. An empty `mapIds` matches nothing and leads to null.
    for (const QuestRow* row : rows())
        if (row->eQuestSlot == eSlot && std::ranges::count(mapIds, row->mapId) > 0)
            candidates.push_back(row);
    // The empty case must be caught first, as there would be no index to draw. Three candidates
    // call range(0, 3), which relies on the upper end being left out so that the index is 0, 1 or
    // 2.
    return candidates.empty() ? nullptr : candidates[Random::system().range(0, static_cast<int>(candidates.size()))];
}

void BossQuestRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("spriteName", spriteName);
    fields.row("mapId", mapId, "Map");
    fields.row("fishId", fishId, "Fish");
    fields("reward", reward);
    fields("nameColor", nameColor);
}

const BossQuestRow* BossQuestTable::getRowByMap(int mapId) const
{
    // If several bosses share a map, the first one found is returned.
    return findRow([&](const BossQuestRow& row) { return row.mapId == mapId; });
}

const BossQuestRow* BossQuestTable::getRowByFish(int fishId) const
{
    return findRow([&](const BossQuestRow& row) { return row.fishId == fishId; });
}

void SummonRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields.row("fishLinkId", fishLinkId, "Fish");
    fields("duration", duration);
}

void NormalSummonRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields.row("summonLinkId", summonLinkId, "Summon");
    // The fish to catch for the summon, separate from the fish that the linked summon row brings.
    fields.row("conditionFishLinkId", conditionFishLinkId, "Fish");
    fields("maxConditionCount", maxConditionCount);
    fields.row("mapId", mapId, "Map");
}

std::vector<const NormalSummonRow*> NormalSummonTable::getMapByRows(int mapId) const
{
    std::vector<const NormalSummonRow*> found;
    for (const NormalSummonRow* row : rows())
        if (row->mapId == mapId)
            found.push_back(row);
    // A map without summons gives an empty list, never null.
    return found;
}

void FriendSummonRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields.row("summonLinkId", summonLinkId, "Summon");
    fields.row("mapId", mapId, "Map");
}

void AchievementsRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("achievementType", achievementType);
    fields("value", value);
    fields("achievementId", achievementId);
}

void TutorialRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("prefabName", prefabName);
    fields("tagName", tagName);
    fields("openDelayTime", openDelayTime);
    fields("fadeOpenTime", fadeOpenTime);
    fields("fadeCloseTime", fadeCloseTime);
    fields("closeDelayTime", closeDelayTime);
    fields.row("descId", descId, "String");
    // Points back into the tutorial table itself, so the steps form a chain.
    fields.row("nextId", nextId, "Tutorial");
    fields("isTimeStop", isTimeStop);
    fields("useSkip", useSkip);
}
