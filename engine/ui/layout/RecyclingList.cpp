/*
 * Shows a long list with cells for just the rows in sight. A reload asks the source for the length
 * of each row, stores where the rows begin and end along the scroll axis, and sizes the
 * ScrollView's content to match. After that, layOut compares the scroll offset with those ranges,
 * retires the cells of rows that left and asks the source for the rows that came. The source gets
 * its cells from takeCell, which prefers retired ones.
 */
#include "engine/ui/layout/RecyclingList.h"

#include "engine/ui/layout/ScrollView.h"

namespace engine {

void RecyclingList::describe(Fields& fields)
{
    fields("spacing", m_spacing);
    fields("padding", m_padding);
}

ScrollView& RecyclingList::scrollView() const
{
    if (!m_scrollView)
        m_scrollView = object().get<ScrollView>();
    return *m_scrollView;
}

Ref<RecyclingCell> RecyclingList::takeCell(const Template& cellTemplate)
{
    // Cells are told apart by template path, so a list may mix several kinds of row.
    const auto spare = std::ranges::find_if(
        m_spare, [&](const Ref<RecyclingCell>& cell) { return cell && cell->m_templatePath == cellTemplate.path(); });
    if (spare != m_spare.end()) {
        const Ref<RecyclingCell> cell = *spare;
        m_spare.erase(spare);
        cell->object().setActive(true);
        return cell;
    }

    const Ref<Object> made = cellTemplate.instantiate(scrollView().content().object());
    const Ref<RecyclingCell> cell = made ? made->get<RecyclingCell>() : nullptr;
    if (!cell) {
        // Otherwise the useless instance would stay in the content.
        if (made)
            made->destroy();
        throw std::invalid_argument(object().path() + ": the row template has no RecyclingCell");
    }
    cell->m_templatePath = cellTemplate.path();
    return cell;
}

void RecyclingList::reload(bool keepPosition)
{
    // Cleared first: setOffset below lays out the whole UI, which can reach this list's layOut
    // again and would start another reload.
    m_needsReload = false;
    for (const Ref<RecyclingCell>& cell : std::exchange(m_visible, {}))
        recycle(cell);
    // An empty range makes showRowsInSight treat each row in sight as new.
    m_first = m_end = 0;

    ScrollView& view = scrollView();
    const int axis = view.isVertical() ? 1 : 0;
    float at = view.isVertical() ? m_padding.top : m_padding.left;
    float length = 0;
    m_rows.clear();
    for (int row = 0, count = m_sourceOwner ? m_source->rowCount() : 0; row < count; ++row) {
        // With padding 10, spacing 5 and two rows of 40, the ranges are 10 to 50 and 55 to 95, and
        // the length is 85. The padding is added to the size later.
        m_rows.push_back({at, at + m_source->rowLength(row)});
        at = m_rows.back().end + m_spacing;
        length = m_rows.back().end - m_rows.front().begin;
    }

    // Read before the content is resized, which may shift it. setOffset then clamps it to the new
    // length.
    const float offset = keepPosition ? view.offset() : 0;
    Vec2 size = view.content().size();
    size[axis] = length + m_padding.total()[axis];
    view.content().setSize(size);
    view.setOffset(offset);
    showRowsInSight();
}

void RecyclingList::refreshVisibleCells()
{
    // Goes through a copy, since a cell's refresh may change m_visible, for instance by a reload.
    for (const Ref<RecyclingCell>& cell : std::vector(m_visible))
        if (cell)
            cell->refreshCell();
}

bool RecyclingList::layOut()
{
    if (!m_needsReload)
        return showRowsInSight();
    reload();
    return true;
}

bool RecyclingList::showRowsInSight()
{
    if (!m_sourceOwner)
        return false;
    const ScrollView& view = scrollView();
    const float from = view.offset(), to = from + view.viewport().size()[view.isVertical() ? 1 : 0];
    const auto rowsWhere = [&](auto test) { return int(std::ranges::partition_point(m_rows, test) - m_rows.begin()); };
    // A binary search, which needs the rows in ascending order. Rows that merely touch the edge of
    // the view are out: from 50 to 150, a row of 10 to 50 is skipped and one of 145 to 185 is
    // shown.
    const int first = rowsWhere([&](const Row& row) { return row.end <= from; });
    const int end = rowsWhere([&](const Row& row) { return row.begin < to; });
    if (first == m_first && end == m_end)
        return false;

    // Those that left go first, so that their cells serve the rows that came.
    std::erase_if(m_visible, [&](const Ref<RecyclingCell>& cell) {
        const bool left = !cell || cell->m_rowIndex < first || cell->m_rowIndex >= end;
        if (left)
            recycle(cell);
        return left;
    });
    // Stored before the rows are shown, so a row that yields no cell is not asked for every frame,
    // but only after a reload or once it has left and come back.
    const int oldFirst = std::exchange(m_first, first), oldEnd = std::exchange(m_end, end);
    for (int row = first; row < end; ++row)
        if (row < oldFirst || row >= oldEnd)
            log::guarded([&] { show(row); });
    // New cells were appended, even those of rows above the old ones.
    std::ranges::sort(m_visible, {}, [](const Ref<RecyclingCell>& cell) { return cell ? cell->m_rowIndex : -1; });
    return true;
}

void RecyclingList::show(int row)
{
    // The data may have shrunk since the last reload.
    if (row >= m_source->rowCount())
        return;
    // A copy, as the source's rowView may cause a reload that replaces m_rows.
    const auto [begin, end] = m_rows.at(row);
    const Ref<RecyclingCell> cell = m_source->rowView(*this, row);
    if (!cell)
        return;
    cell->m_rowIndex = row;
    m_visible.push_back(cell);

    Widget& place = cell->object().getOrAdd<Widget>();
    if (scrollView().isVertical()) {
        place.setAnchors({0, 1}, {1, 1});
        // The anchors are at the content's top and y is up, so a row of 55 to 95 spans -95 to -55.
        place.setOffsets({m_padding.left, -end}, {-m_padding.right, -begin});
    } else {
        place.setAnchors({0, 0}, {0, 1});
        place.setOffsets({begin, m_padding.bottom}, {end, -m_padding.top});
    }
}

void RecyclingList::recycle(const Ref<RecyclingCell>& cell)
{
    if (!cell)
        return;
    cell->m_rowIndex = -1;
    cell->object().setActive(false);
    m_spare.push_back(cell);
}

} // namespace engine
