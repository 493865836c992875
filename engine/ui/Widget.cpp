/*
 * Works out each widget's rectangle from its anchoring and its parent's rectangle, and keeps the
 * anchoring in step with the object's local position. place() turns anchoring into position and
 * size; follow() first takes in a move made directly on the object or a change of parent. Both
 * rely on the record of the last placement, which isStale() compares with the present. The setters
 * call update() first, so that a pending move is not lost when they place the widget. UiLayout
 * brings stale widgets up to date, then runs the arrangers until they settle.
 */
#include "engine/ui/Widget.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"
#include "engine/ui/layout/Edges.h"

namespace engine {

/// Keeps the live widgets and their arrangers up to date. A frame in which nothing changed costs a few comparisons
/// for each of them.
class UiLayout : public Tracked {
public:
    UiLayout()
    {
        Stage::current().on(Phase::Layout).connect(this, [this] { run(); });
    }

    void enlist(Widget& widget) { enlist(m_widgets, widget); }
    void enlist(UiComponent& component) { enlist(m_arrangers, component); }

    void run()
    {
        // A call of layOutUi from within a pass returns at once instead of recursing.
        if (std::exchange(m_running, true))
            return;
        dropIdle(m_widgets, [](const Widget& widget) { return !widget.isLive(); });
        dropIdle(m_arrangers, [](const UiComponent& ui) { return !ui.isLive() || !ui.m_laysOut; });

        // Both lists may grow meanwhile: a recycling list makes its cells in here.
        for (size_t i = 0; i < m_widgets.size(); ++i)
            if (Widget* widget = m_widgets[i].get(); widget && widget->isStale())
                widget->update();
        bool changed = true;
        // A round in which no arranger reports a change ends the loop; the limit stops arrangers
        // that keep undoing each other's work.
        for (int round = 0; changed && round < MaxRounds; ++round) {
            changed = false;
            for (size_t i = 0; i < m_arrangers.size(); ++i)
                if (UiComponent* arranger = m_arrangers[i].get(); arranger && arranger->isLive())
                    log::guarded([&] { changed |= arranger->layOut(); });
        }
        m_running = false;
    }

private:
    /// Each round settles at least one level of nested groups.
    static constexpr int MaxRounds = 8;

    template <class T>
    static void enlist(std::vector<Ref<T>>& list, T& item)
    {
        // The flag keeps an item that is enabled repeatedly from being listed twice.
        if (!std::exchange(item.m_listed, true))
            list.emplace_back(item);
    }

    template <class T, class IsIdle>
    static void dropIdle(std::vector<Ref<T>>& list, IsIdle isIdle)
    {
        std::erase_if(list, [&](const Ref<T>& item) {
            // Cleared on dropping, so that whenEnabled can enlist the item again.
            if (item && isIdle(*item))
                item->m_listed = false;
            return !item || !item->m_listed;
        });
    }

    std::vector<Ref<Widget>> m_widgets;
    std::vector<Ref<UiComponent>> m_arrangers;
    bool m_running = false;
};

void layOutUi()
{
    perRun<UiLayout>().run();
}

void Widget::describe(Fields& fields)
{
    std::optional<Alignment> anchor;
    fields("anchor", anchor);
    if (anchor)
        m_anchoring.anchorMin = m_anchoring.anchorMax = m_anchoring.pivot = anchor->point;
    fields("anchorMin", m_anchoring.anchorMin);
    fields("anchorMax", m_anchoring.anchorMax);
    fields("pivot", m_anchoring.pivot);
    fields("at", m_anchoring.position);
    fields("size", m_anchoring.sizeDelta);

    std::optional<Edges> fill;
    std::optional<Vec2> fillX, fillY;
    fields("fill", fill);
    fields("fillX", fillX);
    fields("fillY", fillY);
    // Read after the pivot, which stretch uses to work out the position.
    if (fill) {
        stretch(0, fill->left, fill->right);
        stretch(1, fill->bottom, fill->top);
    }
    if (fillX)
        stretch(0, fillX->x, fillX->y);
    // fillY names the top first, while stretch takes the low side first.
    if (fillY)
        stretch(1, fillY->y, fillY->x);
}

// Leaves the given gaps at both ends of the parent. Gaps of 10 and 20 with a pivot of 0.5 give a
// size delta of -30 and a position of -5; in a parent from 0 to 100 the widget then spans 10 to
// 80.
void Widget::stretch(int axis, float low, float high)
{
    m_anchoring.anchorMin[axis] = 0;
    m_anchoring.anchorMax[axis] = 1;
    m_anchoring.sizeDelta[axis] = -low - high;
    m_anchoring.position[axis] = low + m_anchoring.sizeDelta[axis] * m_anchoring.pivot[axis];
}

void Widget::setAnchors(Vec2 min, Vec2 max)
{
    update();
    m_anchoring.anchorMin = min;
    m_anchoring.anchorMax = max;
    place();
}

void Widget::setPivot(Vec2 pivot)
{
    update();
    m_anchoring.pivot = pivot;
    place();
}

Vec2 Widget::anchoredPosition()
{
    update();
    return m_anchoring.position;
}

void Widget::setAnchoredPosition(Vec2 position)
{
    update();
    m_anchoring.position = position;
    place();
}

void Widget::setSizeDelta(Vec2 sizeDelta)
{
    update();
    m_anchoring.sizeDelta = sizeDelta;
    place();
}

Vec2 Widget::offsetMin()
{
    return anchoredPosition() - sizeDelta() * pivot();
}

Vec2 Widget::offsetMax()
{
    return offsetMin() + sizeDelta();
}

void Widget::setOffsets(Vec2 min, Vec2 max)
{
    update();
    m_anchoring.sizeDelta = max - min;
    m_anchoring.position = min + sizeDelta() * pivot();
    place();
}

void Widget::fillParent()
{
    setAnchors(Vec2(0), Vec2(1));
    setOffsets(Vec2(0), Vec2(0));
}

void Widget::setSize(Vec2 size)
{
    update();
    // Only the difference from the anchors' span is stored: 80 wide, stretched across a parent of
    // 100, gives -20.
    setSizeDelta(size - m_parentRect.size() * (anchorMax() - anchorMin()));
}

Rect Widget::rect()
{
    update();
    return m_rect;
}

Rect Widget::worldRect()
{
    const Rect own = rect();
    return object().toWorld().bounds(own);
}

void Widget::update()
{
    // Ancestors come first, so that this widget is measured against a current rectangle. A former
    // parent is not asked.
    if (m_parent && object().parent() == m_parentObject)
        m_parent->update();
    if (isStale())
        follow(false);
}

void Widget::whenCreated()
{
    update();
    // When the widget is added by code, children that are there already have taken this object for a point.
    placeChildren();
}

void Widget::whenEnabled()
{
    perRun<UiLayout>().enlist(*this);
    update();
}

// A changed parent rectangle is not looked for here, since the parent itself passes that on
// through placeChildren.
bool Widget::isStale() const
{
    return !m_placed || Vec2(object().localPosition()) != m_placedAt || m_anchoring != m_placedBy ||
           object().parent() != m_parentObject;
}

void Widget::follow(bool findParent)
{
    const bool reparented = !m_placed || object().parent() != m_parentObject;
    // placeChildren asks for a new search even under the same parent object, which may have gained
    // its Widget only now.
    if (reparented || findParent) {
        m_parentObject = object().parent();
        m_parent = m_parentObject ? m_parentObject->get<Widget>() : nullptr;
    }
    // Asking the parent may make it place its children, this one among them.
    const Rect parentRect = m_parent ? m_parent->rect() : Rect{};

    // A move is measured against the rectangle that the parent had when it was made.
    if (reparented)
        m_parentRect = parentRect;
    const Vec2 position = object().localPosition();
    if (position != m_placedAt) {
        // In a parent from 0 to 100 with both anchors at 0.5, an object moved to 70 gets the
        // anchored position 20.
        m_anchoring.position = position - anchorPoint();
        m_placedAt = position;
        // Placing it anew from that would add a rounding error to a position that the caller chose.
        m_placedBy.position = m_anchoring.position;
        // Only the position changed, so the rectangle, which is relative to the pivot, still
        // holds.
        if (!reparented && m_anchoring == m_placedBy && parentRect == m_parentRect)
            return;
    }
    m_parentRect = parentRect;
    place();
}

Vec2 Widget::anchorPoint() const
{
    // The pivot picks the point between the anchors: with anchors 0 and 1, a pivot of 0.25 in a
    // parent from 0 to 200 gives 50.
    return m_parentRect.min() + m_parentRect.size() * glm::mix(anchorMin(), anchorMax(), pivot());
}

void Widget::place()
{
    // The record is complete before the children are placed, because each asks this widget for its
    // rectangle and must not find it stale.
    m_placed = true;
    m_placedBy = m_anchoring;
    m_placedAt = anchorPoint() + m_anchoring.position;
    if (Vec2(object().localPosition()) != m_placedAt)
        object().setLocalPosition(m_placedAt);

    // Never negative: a size delta of -30 stretched across a parent of 20 gives 0.
    const Vec2 size = glm::max(m_parentRect.size() * (anchorMax() - anchorMin()) + sizeDelta(), Vec2(0));
    const Vec2 corner = -size * pivot();
    const Rect before = std::exchange(m_rect, {corner.x, corner.y, size.x, size.y});
    if (before != m_rect)
        placeChildren();
    // A new pivot alone shifts the rectangle without this event. Listeners run last, when the
    // children are in place.
    if (before.size() != size)
        resized.emit();
}

void Widget::placeChildren()
{
    // Placing one child may emit its resized event, whose listeners may destroy a sibling, hence
    // the test for null.
    for (const Ref<Object>& child : object().children())
        if (const Ref<Widget> widget = child ? child->get<Widget>() : nullptr)
            widget->follow(true);
}

Widget& UiComponent::widget() const
{
    if (!m_widget)
        m_widget = object().getOrAdd<Widget>();
    return *m_widget;
}

void UiComponent::whenEnabled()
{
    if (m_laysOut)
        perRun<UiLayout>().enlist(*this);
}

} // namespace engine
