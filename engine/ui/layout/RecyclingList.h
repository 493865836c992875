#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/Edges.h"

namespace engine {

class RecyclingList;
class ScrollView;

/// Base of the view of one row of a RecyclingList.
class RecyclingCell : public Component {
public:
    /// The row that it shows, or -1 while it waits to be used again.
    int rowIndex() const { return m_rowIndex; }
    /// Shows its row's data anew: see RecyclingList::refreshVisibleCells.
    virtual void refreshCell() {}

private:
    friend class RecyclingList;

    int m_rowIndex = -1;
    std::string m_templatePath;
};

/// The data of a RecyclingList. Derive from it beside Component.
class RecyclingSource {
public:
    virtual ~RecyclingSource() = default;

    virtual int rowCount() const = 0;
    /// Along the scroll axis.
    virtual float rowLength(int row) const = 0;
    /// Takes a cell with `list.takeCell` and fills it with the row's data.
    virtual Ref<RecyclingCell> rowView(RecyclingList& list, int row) = 0;
};

/// Fills the ScrollView on its object with any number of rows, of which only those in sight have a view.
class RecyclingList final : public UiComponent {
public:
    void describe(Fields& fields) override;

    /// The source is forgotten when it is destroyed.
    template <class Source>
    void setSource(Source& source)
    {
        m_source = &source;
        m_sourceOwner = static_cast<Tracked*>(&source);
        m_needsReload = true;
    }

    /// A spare cell of that template, or a new one.
    Ref<RecyclingCell> takeCell(const Template& cellTemplate);
    template <class Cell>
    Ref<Cell> takeCell(const Template& cellTemplate)
    {
        return takeCell(cellTemplate).template as<Cell>();
    }

    /// Asks the source for everything again, and goes back to the first row unless told to stay.
    void reload(bool keepPosition = false);
    void refreshVisibleCells();
    /// In row order.
    const std::vector<Ref<RecyclingCell>>& visibleCells() const { return m_visible; }

    bool layOut() override;

private:
    struct Row {
        float begin, end;
    };

    ScrollView& scrollView() const;
    bool showRowsInSight();
    void show(int row);
    void recycle(const Ref<RecyclingCell>& cell);

    float m_spacing = 0;
    Edges m_padding;
    RecyclingSource* m_source = nullptr;
    Ref<Tracked> m_sourceOwner;
    mutable Ref<ScrollView> m_scrollView;
    bool m_needsReload = false;
    std::vector<Row> m_rows;
    int m_first = 0, m_end = 0;
    std::vector<Ref<RecyclingCell>> m_visible, m_spare;
};

} // namespace engine
