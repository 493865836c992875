/*
 * Arranges child widgets in rows, columns and grids. LayoutGroup::layOut compares the children
 * with a snapshot of the last layout and stops there if nothing differs. Otherwise it passes the
 * active items to the subclass's arrange and takes a new snapshot. The subclasses work with
 * offsets that run right and down from the group's top left corner; put turns these into local
 * positions, where y is up.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/Label.h"

#include <ranges>

namespace engine {
namespace {

/// Keeps a long translation from pushing a row of fixed width apart: its last fitted label gets what the rest leave.
void limitLabel(const std::vector<Widget*>& items, float room)
{
    // The search runs from the end, and the widths of all other items come off the room: with 300
    // to share and an icon of 40, the label gets 260. When nothing is left, the label keeps the
    // room it had.
    Ref<Label> limited;
    for (Widget* item : items | std::views::reverse) {
        const Ref<Label> label = limited ? nullptr : item->object().get<Label>();
        if (label && label->fitsWidth())
            limited = label;
        else
            room -= item->size().x;
    }
    if (limited && room > 0)
        limited->setRoom(room);
}

} // namespace

void LayoutGroup::describe(Fields& fields)
{
    fields("spacing", m_spacing);
    fields("padding", m_padding);
    fields("align", m_align);
    fields("fit", m_fit);
}

void LayoutGroup::layOutNow()
{
    // Sizes travel up from the innermost, then the room that each is given travels down.
    const std::vector<Ref<UiComponent>> within = object().getAllInChildren<UiComponent>();
    const auto layOutOne = [](const Ref<UiComponent>& component) {
        if (component && component->isEnabled())
            component->layOut();
    };
    std::ranges::for_each(within | std::views::reverse, layOutOne);
    std::ranges::for_each(within, layOutOne);
}

bool LayoutGroup::isUpToDate() const
{
    // m_seenSize is empty until the first layout, so that one always runs. The comparison goes in
    // sibling order, so a child that was added, removed, moved among its siblings or switched on
    // or off counts as a change.
    return m_seenSize == widget().size() && m_seenSpacing == m_spacing &&
           std::ranges::equal(object().childList(), m_seen, [](const auto& child, const Seen& seen) {
               if (child.get() != seen.object.get() || child->isActiveSelf() != seen.active)
                   return false;
               // Inactive children are recorded without a widget, so their moves are ignored.
               return !seen.widget ||
                      (seen.widget->size() == seen.size && Vec2(child->localPosition()) == seen.position);
           });
}

bool LayoutGroup::layOut()
{
    if (isUpToDate())
        return false;

    std::vector<Widget*> items;
    for (const auto& child : object().childList()) {
        const Ref<IgnoreLayout> ignore = child->get<IgnoreLayout>();
        if (const Ref<Widget> item = child->get<Widget>();
            item && child->isActiveSelf() && !(ignore && ignore->isEnabled()))
            items.push_back(item.get());
    }
    arrange(items);

    // Taken after arrange, so that the sizes and places it has just set do not look like a change
    // next time. The group's own size is read late for the same reason: fitTo may have altered it.
    m_seen.clear();
    for (const auto& child : object().childList()) {
        const Ref<Widget> item = child->isActiveSelf() ? child->get<Widget>() : nullptr;
        const Vec2 size = item ? item->size() : Vec2(0);
        m_seen.push_back({child.get(), item, child->isActiveSelf(), child->localPosition(), size});
    }
    m_seenSize = widget().size();
    m_seenSpacing = m_spacing;
    return true;
}

void LayoutGroup::put(Widget& item, Vec2 offset, Vec2 size) const
{
    if (item.size() != size)
        item.setSize(size);
    const Rect own = widget().rect();
    // The item's lower left corner. In a centred group of 200 x 100, offset (10, 10) and size (40,
    // 20) give (-90, 20), and a centred pivot then lies at (-70, 30).
    const Vec2 corner(own.x + offset.x, own.max().y - offset.y - size.y);
    item.object().setLocalPosition(corner + size * item.pivot());
}

float LayoutGroup::room(int axis) const
{
    return widget().size()[axis] - m_padding.total()[axis];
}

void LayoutGroup::fitTo(int axis, float length) const
{
    Vec2 size = widget().size();
    size[axis] = length + m_padding.total()[axis];
    widget().setSize(size);
}

// The alignment counts from the bottom but offsets from the top, hence 1 - y: with 40 to spare,
// "top" adds 0 and "bottom" 40. Content that is too long makes the spare length negative and
// sticks out at the sides opposite to its alignment.
float LayoutGroup::start(int axis, float length) const
{
    const float spare = room(axis) - length;
    return axis == 0 ? m_padding.left + spare * m_align.point.x : m_padding.top + spare * (1 - m_align.point.y);
}

void LineLayout::describe(Fields& fields)
{
    LayoutGroup::describe(fields);
    fields("stretch", m_stretch);
    fields("share", m_share);
}

void LineLayout::arrange(const std::vector<Widget*>& items)
{
    const int across = 1 - m_axis;
    // The check for no items keeps the unsigned size() - 1 from wrapping round.
    const float gaps = items.empty() ? 0 : m_spacing[m_axis] * float(items.size() - 1);
    // Must come before the sizes are read, since the label's width may change. A row that fits its
    // content or shares out its width needs no limit.
    if (m_axis == 0 && !m_fit && !m_share)
        limitLabel(items, room(0) - gaps);

    std::vector<Vec2> sizes;
    float length = gaps;
    for (Widget* item : items) {
        Vec2& size = sizes.emplace_back(item->size());
        if (m_stretch)
            size[across] = room(across);
        // Four items in a room of 320 with gaps of 20 get (320 - 60) / 4 = 65 each.
        if (m_share)
            size[m_axis] = (room(m_axis) - gaps) / float(items.size());
        length += size[m_axis];
    }
    // Comes before start, which reads the new size and then finds nothing to spare. Sharing rules
    // fitting out, because the shares are themselves worked out from the group's size.
    if (m_fit && !m_share)
        fitTo(m_axis, length);

    Vec2 offset;
    offset[m_axis] = start(m_axis, length);
    for (size_t i = 0; i < items.size(); ++i) {
        offset[across] = start(across, sizes[i][across]);
        put(*items[i], offset, sizes[i]);
        offset[m_axis] += sizes[i][m_axis] + m_spacing[m_axis];
    }
}

void GridLayout::describe(Fields& fields)
{
    LayoutGroup::describe(fields);
    fields("cellSize", m_cellSize);
    fields("columns", m_columns);
}

void GridLayout::arrange(const std::vector<Widget*>& items)
{
    const int count = int(items.size());
    const Vec2 cell = m_cellSize == Vec2(0) && count > 0 ? items.front()->size() : m_cellSize;
    // At least 1, as the column count divides by it.
    const Vec2 pitch = glm::max(cell + m_spacing, Vec2(1));
    // The last column needs no gap after it, so one is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3 columns. The 0.01 makes up for rounding.
    const int columns = m_columns > 0 ? m_columns : std::max(1, int((room(0) + m_spacing.x + 0.01f) / pitch.x));
    const int rows = (count + columns - 1) / columns;
    // A grid keeps the place of its columns however few are filled, so that items do not shift as more come.
    const Vec2 block = glm::max(pitch * Vec2(columns, rows) - m_spacing, Vec2(0));
    // Only the height fits the content; the width may already have decided the number of columns.
    if (m_fit)
        fitTo(1, block.y);

    const Vec2 first(start(0, block.x), start(1, block.y));
    for (int i = 0; i < count; ++i)
        put(*items[i], first + pitch * Vec2(i % columns, i / columns), cell);
}

} // namespace engine
