/*
 * Supplies recycling lists with fish data and turns row numbers into filled cells. The base
 * controller shows one entry a row and leaves loading to subclasses; the catalog version loads
 * fish or decorations from the table and packs several into a row. A plain layout group builds its
 * icons from the same catalog data.
 */
#include "game/menus/book/UIFishScrollController.h"

#include "game/data/tables/FishTable.h"
#include "game/menus/book/UIFishScrollCellView.h"
#include "game/shell/resources/GameTableManager.h"

namespace {

std::vector<UIFishScrollCellData> catalogOf(eFishType type)
{
    const FishTable& table = tableOf<FishTable>();
    const bool isDeco = type == eFishType::Deco;
    std::vector<UIFishScrollCellData> cells;
    // The table groups its rows by size; walking the groups in turn flattens them into one list
    // and keeps the table's order.
    for (const auto& [size, rows] : isDeco ? table.sortDecoSizeLists() : table.sortFishSizeLists())
        for (const FishRow* row : rows)
            cells.push_back({.tableId = row->id,
                             .cellType = isDeco ? FishScrollCellType::Deco : FishScrollCellType::None,
                             .canClick = true});
    return cells;
}

} // namespace

void UIFishScrollController::describe(Fields& fields)
{
    fields("scroller", m_scroller);
    fields("rowTemplate", m_rowTemplate);
}

void UIFishScrollController::initialize()
{
    if (std::exchange(m_initialized, true))
        return;
    // The source must be set before loading, because the catalog's loadData reloads the scroller,
    // which then asks this object for its rows.
    m_scroller->setSource(*this);
    loadData();
}

void UIFishScrollController::Dispose()
{
    // Clearing the flag lets the next initialize load the data again.
    m_initialized = false;
    m_datas.clear();
}

Ref<RecyclingCell> UIFishScrollController::rowView(RecyclingList& list, int row)
{
    const auto cell = list.takeCell<UIFishScrollCellView>(m_rowTemplate);
    // at() throws for a row outside the data, so reload the list after entries are added or
    // removed.
    cell->setData(*this, m_datas.at(row));
    return cell;
}

void UICatalogScrollController::describe(Fields& fields)
{
    UIFishScrollController::describe(fields);
    fields("numberOfCellsPerRow", m_numberOfCellsPerRow);
}

void UICatalogScrollController::loadData()
{
    m_datas = catalogOf(m_fishType);
    reloadData();
}

Ref<RecyclingCell> UICatalogScrollController::rowView(RecyclingList& list, int row)
{
    const auto shelf = list.takeCell<UIFishScrollCellGridView>(m_rowTemplate);
    // With 4 cells a row, row 2 starts at entry 8. rowCount rounds up, so 10 entries give 3 rows
    // and the last is partly filled. The number of cells per row must be above 0.
    shelf->setData(*this, m_datas, row * m_numberOfCellsPerRow);
    return shelf;
}

void UICatalogLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    const eCatalogType type = dynamic_cast<const UICatalogLayoutGroupCreateData&>(createData).catalogType;
    for (const UIFishScrollCellData& cell : catalogOf(type == eCatalogType::Deco ? eFishType::Deco : eFishType::Fish))
        addPoolItem<UIFishLayoutGroupItem>(UIFishLayoutGroupItemCreateData(cell.tableId, false, cell.cellType))
            ->setCanClick(true);
}
