#pragma once

#include "game/menus/book/UIFishScrollController.h"

/// A fish of a recycling list. The game's fish icon gives it its looks and its answer to a touch.
class UIFishScrollCellView : public RecyclingCell {
public:
    void describe(Fields& fields) override { fields("icon", m_icon); }
    void setData(UIFishScrollController& controller, UIFishScrollCellData data);
    void refreshCell() override;

private:
    void whenCreated() override { Console::assertThat(m_icon); }

    Ref<UIFishLayoutGroupItem> m_icon;
    Ref<UIFishScrollController> m_controller;
    UIFishScrollCellData m_data;
};

/// A place in a row. It keeps its room while its cell is hidden.
class UIFishScrollCellGridViewItem : public Component {
public:
    void describe(Fields& fields) override { fields("cellView", m_cellView); }
    void setActiveView(bool active) { m_cellView->object().setActive(active); }
    void setData(UIFishScrollController& controller, const UIFishScrollCellData& data)
    {
        m_cellView->setData(controller, data);
    }
    void refresh() { m_cellView->refreshCell(); }

private:
    Ref<UIFishScrollCellView> m_cellView;
};

/// A row of several cells.
class UIFishScrollCellGridView : public RecyclingCell {
public:
    void describe(Fields& fields) override { fields("cellViewItems", m_cellViewItems); }
    /// Shows the data from `startIndex` on, and hides the cells for which there are none.
    void setData(UIFishScrollController& controller, const std::vector<UIFishScrollCellData>& datas, int startIndex);
    void refreshCell() override;

private:
    void whenCreated() override { Console::assertThat(!m_cellViewItems.empty()); }

    std::vector<Ref<UIFishScrollCellGridViewItem>> m_cellViewItems;
};
