/*
 * Binds list data to recycled fish cells, either one cell a row or several. A cell keeps a copy of
 * its data, so it can redraw itself without the controller handing the data over again.
 */
#include "game/menus/book/UIFishScrollCellView.h"

void UIFishScrollCellView::setData(UIFishScrollController& controller, UIFishScrollCellData data)
{
    m_controller = controller;
    m_data = std::move(data);
    refreshCell();
}

void UIFishScrollCellView::refreshCell()
{
    // An id of 0 or less, as in a cell not yet given data, leaves the icon untouched.
    if (m_data.tableId <= 0)
        return;
    UIFishLayoutGroupItemCreateData icon(m_data.tableId, m_data.forceActiveIcon, m_data.cellType);
    icon._eQuestSlot = m_data._eQuestSlot;
    icon.carryItem = m_data.carryItem;
    // Controller and data are captured by copy, because the cell may show another fish by the time
    // this runs. removeData finds the entry by equality, and the reload then rebuilds the rows.
    icon.sentCallback = [controller = m_controller, data = m_data] {
        controller->removeData(data);
        controller->reloadData();
    };
    m_icon->initialize(icon);
    m_icon->setCanClick(m_data.canClick);
}

void UIFishScrollCellGridView::setData(UIFishScrollController& controller,
                                       const std::vector<UIFishScrollCellData>& datas, int startIndex)
{
    int index = startIndex;
    for (const Ref<UIFishScrollCellGridViewItem>& item : m_cellViewItems) {
        // With 10 entries, a start of 8 and four places, the first two show entries 8 and 9 and
        // the others are hidden.
        const bool hasData = index < std::ssize(datas);
        item->setActiveView(hasData);
        if (hasData)
            item->setData(controller, datas[index++]);
    }
}

void UIFishScrollCellGridView::refreshCell()
{
    for (const Ref<UIFishScrollCellGridViewItem>& item : m_cellViewItems)
        item->refresh();
}
