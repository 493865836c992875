#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/layout/Edges.h"

namespace engine {

/// Places the active children of its object in sibling order, at the end of every frame in which they changed. They
/// keep their own sizes unless the group says otherwise.
class LayoutGroup : public UiComponent {
public:
    void describe(Fields& fields) override;

    /// The gap between columns (x) and between rows (y).
    Vec2 spacing() const { return m_spacing; }
    void setSpacing(Vec2 spacing) { m_spacing = spacing; }
    const Edges& padding() const { return m_padding; }

    /// Lays out this group and all within it at once, active or not.
    void layOutNow();
    bool layOut() override;

protected:
    /// Sizes and places `items`, and the group itself where it fits its content.
    virtual void arrange(const std::vector<Widget*>& items) = 0;
    /// Puts an item's top left corner at `offset` (rightwards and downwards) from the group's.
    void put(Widget& item, Vec2 offset, Vec2 size) const;
    /// The length inside the padding.
    float room(int axis) const;
    void fitTo(int axis, float length) const;
    /// Where a block of that size begins along an axis, measured as for `put`.
    float start(int axis, float length) const;

    Vec2 m_spacing{0};
    Edges m_padding;
    Alignment m_align;
    bool m_fit = false;

private:
    /// A child as it was after the last layout.
    struct Seen {
        Ref<Object> object;
        Ref<Widget> widget;
        bool active;
        Vec2 position, size;
    };

    bool isUpToDate() const;

    std::vector<Seen> m_seen;
    std::optional<Vec2> m_seenSize;
    Vec2 m_seenSpacing{0};
};

/// What a row and a column share.
class LineLayout : public LayoutGroup {
public:
    void describe(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

private:
    void arrange(const std::vector<Widget*>& items) override;

    int m_axis;
    bool m_stretch = false;
    bool m_share = false;
};

/// Left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Cells of one size, row by row.
class GridLayout final : public LayoutGroup {
public:
    void describe(Fields& fields) override;

private:
    void arrange(const std::vector<Widget*>& items) override;

    /// 0: the first item's size.
    Vec2 m_cellSize{0};
    /// 0: as many as fit.
    int m_columns = 0;
};

/// Makes the LayoutGroup above leave this object where it is.
class IgnoreLayout final : public Component {};

} // namespace engine
