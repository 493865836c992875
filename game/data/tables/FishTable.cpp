/*
 * Describes the columns of a fish row and sorts the loaded rows into lists by type and size grade.
 * The lists and the two counts are filled once the rows are in, and lookups then only read them.
 */
#include "game/data/tables/FishTable.h"

void FishRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("active", active);
    fields.row("resId", resId, "Resource");
    fields("spriteName", spriteName);
    fields("fishType", fishType);
    fields("aquariumOrder", aquariumOrder);
    fields.row("nameId", nameId, "String");
    fields.row("descId", descId, "String");
    fields("eSizeType", eSizeType);
    fields("power", power);
    fields("price", price);
    fields("bonusPrice", bonusPrice);
    fields("collect", collect);
    // Both habitat lists go in as plain values, without the table name that single ids carry.
    fields("habitatMapIds", habitatMapIds);
    fields("habitatEventMapIds", habitatEventMapIds);
    fields("collectTime", collectTime);
}

const FishTable::Rows* FishTable::getRowsBySizeType(eFishType fishType, eSizeType sizeType) const
{
    // A grade that has a list but no active rows gives an empty list, not null, so callers must
    // handle both.
    if (fishType == eFishType::Fish)
        return m_sortFishSizeLists.find(sizeType);
    return fishType == eFishType::Deco ? m_sortDecoSizeLists.find(sizeType) : nullptr;
}

void FishTable::loadDone()
{
    // Each grade needs its empty list before the loop below, which only looks lists up: a grade
    // left out here would lose its rows.
    for (eSizeType size : {eSizeType::Small, eSizeType::Large, eSizeType::Big, eSizeType::Huge, eSizeType::BigHuge}) {
        m_sortFishSizeLists[size] = {};
        m_sortDecoSizeLists[size] = {};
    }
    for (const FishRow* row : rows()) {
        const bool isFish = row->fishType == eFishType::Fish;
        if (!row->active || (!isFish && row->fishType != eFishType::Deco))
            continue;
        // A row counts only when a list takes it, so one with the grade None adds to neither
        // count.
        if (Rows* list = (isFish ? m_sortFishSizeLists : m_sortDecoSizeLists).find(row->eSizeType)) {
            list->push_back(row);
            ++(isFish ? m_activeRowFishCount : m_activeRowDecoCount);
        }
    }
}
