/*
 * Finds the UI object under the finger and turns pointer events into hovers, presses, drags and
 * clicks for the handlers there. TouchMap is a snapshot of the touchable areas, built anew for
 * each query; layOutUi must run first, or its rectangles would be stale. TouchRouter holds what
 * lasts from one event to the next: the objects hovered, pressed and dragged. The foremost object
 * hit need not handle touches itself, so receiverOf climbs from it to the nearest handler. The
 * queries at the end use the same map and climb, so their answers agree with the routing.
 */
#include "engine/ui/Touch.h"

#include "engine/app/Input.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

/// How far the finger may slip, in canvas units, before it drags.
constexpr float DragThreshold = 10;

PointerHandler* asHandler(Component& component)
{
    // A handler that is not live counts as none, so the search goes on to the object's ancestors.
    return component.isLive() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

template <class Test>
bool anyHandler(const Object& object, Test test)
{
    return std::ranges::any_of(object.components(), [&](const auto& component) {
        PointerHandler* handler = asHandler(*component);
        return handler && test(*handler);
    });
}

/// The first object, from `from` upwards, with a handler that passes `test`. What is lifted over an overlay does not
/// hand its touches on to what lies beneath that.
template <class Test>
Ref<Object> nearestWith(Ref<Object> from, Test test)
{
    for (; from; from = from->parent()) {
        if (anyHandler(*from, test))
            return from;
        // Tested after the handlers, so one on the canvas's own object can still receive the
        // touch.
        if (const Ref<Canvas> canvas = from->get<Canvas>(); canvas && canvas->hasOrder())
            break;
    }
    return nullptr;
}

Ref<Object> receiverOf(const Ref<Object>& touched)
{
    return nearestWith(touched, [](PointerHandler&) { return true; });
}

// Calls each live handler on the object, and does nothing for null. The components are copied as
// Refs first, because a handler may add or destroy some; each is tested again right before its
// call.
template <class Call>
void tell(const Ref<Object>& object, Call call)
{
    if (!object)
        return;
    std::vector<Ref<Component>> components;
    for (const auto& component : object->components())
        components.emplace_back(component.get());
    for (const Ref<Component>& component : components)
        if (PointerHandler* handler = component ? asHandler(*component) : nullptr)
            log::guarded([&] { call(*handler); });
}

/// Everything that takes touches at this moment, from back to front.
class TouchMap {
public:
    struct Area {
        // A raw pointer, so a map must not outlive changes to the tree.
        Object* object;
        // In the object's own space, with the handler's padding added.
        Rect rect;
        Affine toScreen, fromScreen;
        /// What the masks and the screen leave of it, in pixels.
        Rect bounds;
    };

    TouchMap()
    {
        // A graphic is judged by blocksTouches alone, even if it is a handler as well.
        const auto takesTouches = [](Component& component) {
            const auto* graphic = dynamic_cast<Graphic*>(&component);
            return graphic ? graphic->blocksTouches() : asHandler(component) != nullptr;
        };
        for (const auto& [component, state] : flattenUi(false, takesTouches)) {
            const Ref<Widget> widget = component->object().get<Widget>();
            if (!widget || !state.takesTouches)
                continue;
            const PointerHandler* handler = asHandler(*component);
            const Rect own = widget->rect();
            // Padding counts on both sides: 100 by 40 with a padding of 10 becomes 120 by 60 about
            // the same centre.
            const Rect rect = Rect::around(own.center(), own.size() + (handler ? 2 * handler->touchPadding() : 0));
            const Rect bounds = overlapOf(state.toScreen.bounds(rect), state.clip);
            if (hasArea(bounds))
                m_areas.push_back({&component->object(), rect, state.toScreen, state.toScreen.inverse(), bounds});
        }
    }

    const std::vector<Area>& areas() const { return m_areas; }

    Ref<Object> objectAt(Vec2 position) const
    {
        // The areas run from back to front, so the first hit from the end is the foremost. The
        // bounds apply the clip; the test in the object's own space is for rotation, as a square
        // turned by 45 degrees fills only half of its bounds.
        for (auto area = m_areas.rbegin(); area != m_areas.rend(); ++area)
            if (area->bounds.contains(position) && area->rect.contains(area->fromScreen.point(position)))
                return area->object;
        return nullptr;
    }

    /// A whole pixel at which a touch reaches the area's object: its middle, or failing that one as near as may be.
    std::optional<Vec2> reach(const Area& area) const
    {
        constexpr int Rings = 5;
        // Tries square rings of points around the middle, 11 by 11 in all. In bounds 110 pixels
        // wide the columns lie 10 apart, and the outermost is 50 from the centre, still inside the
        // edge at 55.
        for (int ring = 0; ring <= Rings; ++ring) {
            for (int y = -ring; y <= ring; ++y) {
                // The top and bottom rows of a ring are walked in full, the rows between only at
                // their two ends. Ring 0 takes the first case, so the step is never 0.
                for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
                    const Vec2 point =
                        glm::round(area.bounds.center() + area.bounds.size() * Vec2(x, y) / (2 * Rings + 1.f));
                    // Compared by receiver, since a caption on a button may be what is hit while
                    // the button gets the touch.
                    if (receiverOf(objectAt(point)).get() == area.object)
                        return point;
                }
            }
        }
        return std::nullopt;
    }

private:
    std::vector<Area> m_areas;
};

/// Turns the finger's events into presses, clicks and drags of UI objects.
class TouchRouter : public Tracked {
public:
    TouchRouter()
    {
        Input::current().pointerEvent.connect(this, [this](const PointerEvent& event) { route(event); });
    }

    bool lastTouchWasOnUi() const { return m_lastTouchWasOnUi; }

private:
    void route(const PointerEvent& event)
    {
        m_touch.delta = event.position - m_touch.position;
        m_touch.position = event.position;
        switch (event.kind) {
        case PointerEvent::Kind::Press: return press();
        case PointerEvent::Kind::Move: return m_isDown ? drag() : hover(receiverOf(uiObjectAt(event.position)));
        case PointerEvent::Kind::Release: return release();
        case PointerEvent::Kind::Wheel:
            // The test is itself the call: handlers are offered the notches from the touched
            // object upwards until one returns true.
            nearestWith(uiObjectAt(event.position), [&](PointerHandler& it) { return it.whenWheelTurns(event.wheel); });
            return;
        }
    }

    void hover(const Ref<Object>& object)
    {
        if (object == m_hovered)
            return;
        // The old object hears that the pointer left before the new one hears that it came.
        tell(std::exchange(m_hovered, object), [](PointerHandler& it) { it.whenPointerHovers(false); });
        tell(m_hovered, [](PointerHandler& it) { it.whenPointerHovers(true); });
    }

    void press()
    {
        // The release of the last touch may have been lost with the window's focus.
        letGo();
        hover(nullptr);
        m_isDown = true;
        m_touch.pressPosition = m_touch.position;
        const Ref<Object> touched = uiObjectAt(m_touch.position);
        // A panel that blocks touches without any handler counts as UI too, though nothing is
        // pressed then.
        m_lastTouchWasOnUi = bool(touched);
        m_pressed = receiverOf(touched);
        // The test always fails, so the walk passes every handler on the way up instead of
        // stopping at the first.
        nearestWith(m_pressed, [](PointerHandler& it) {
            it.whenDragMayBegin();
            return false;
        });
        tell(m_pressed, [&](PointerHandler& it) { it.whenPointerPressed(m_touch); });
    }

    void drag()
    {
        if (!m_dragged && m_pressed && m_pressed->isActive()) {
            const Vec2 way = m_touch.position - m_touch.pressPosition;
            const Ref<Canvas> canvas = Canvas::rootOf(*m_pressed);
            // The threshold is scaled to pixels: at a pixel scale of 2 the finger must move 20.
            if (!canvas || glm::length(way) < DragThreshold * canvas->pixelScale())
                return;
            m_dragged = nearestWith(m_pressed, [&](PointerHandler& it) { return it.wantsDrag(way); });
            // When an ancestor takes the drag, the pressed object is released at once and
            // forgotten. When it drags itself, it stays pressed until the finger lifts. If nobody
            // wants the drag, the next move asks again.
            if (m_dragged && m_dragged != m_pressed)
                releasePressed();
            tell(m_dragged, [&](PointerHandler& it) { it.whenDragBegins(m_touch); });
        }
        tell(m_dragged, [&](PointerHandler& it) { it.whenDragged(m_touch); });
    }

    void release()
    {
        const Ref<Object> touched = uiObjectAt(m_touch.position);
        m_lastTouchWasOnUi = bool(touched);
        // Settled before letGo, which empties both m_pressed and m_dragged.
        const Ref<Object> clicked = !m_dragged && receiverOf(touched) == m_pressed ? m_pressed : nullptr;
        letGo();
        tell(clicked, [&](PointerHandler& it) { it.whenPointerClicked(m_touch); });
    }

    void letGo()
    {
        m_isDown = false;
        releasePressed();
        // Emptied before the handlers run, so ending the touch twice tells nobody twice.
        tell(std::exchange(m_dragged, nullptr), [&](PointerHandler& it) { it.whenDragEnds(m_touch); });
    }

    void releasePressed()
    {
        tell(std::exchange(m_pressed, nullptr), [&](PointerHandler& it) { it.whenPointerReleased(m_touch); });
    }

    Touch m_touch;
    Ref<Object> m_hovered, m_pressed, m_dragged;
    bool m_isDown = false;
    bool m_lastTouchWasOnUi = false;
};

} // namespace

void startRoutingTouches()
{
    perRun<TouchRouter>();
}

void TouchArea::describe(Fields& fields)
{
    fields("onPress", onPress);
    fields("onRelease", onRelease);
    fields("onClick", onClick);
}

bool TouchArea::isResponsive() const
{
    // Without listeners it is not listed by reachableControls, yet it still takes touches from
    // what lies behind it.
    return onPress.hasListeners() || onRelease.hasListeners() || onClick.hasListeners();
}

Ref<Object> uiObjectAt(Vec2 screenPosition)
{
    layOutUi();
    return TouchMap().objectAt(screenPosition);
}

bool isPointerOverUi()
{
    // A click may have closed the very window that it was meant for.
    const Input& input = Input::current();
    // In these frames the router's answer counts, stored before it told the object pressed or
    // clicked.
    if (input.wasPressed() || input.wasReleased())
        return perRun<TouchRouter>().lastTouchWasOnUi();
    return bool(uiObjectAt(input.pointer()));
}

std::vector<ReachableControl> reachableControls()
{
    layOutUi();
    const TouchMap map;
    std::vector<ReachableControl> controls;
    for (const TouchMap::Area& area : map.areas()) {
        // Areas of one object are neighbours in the map, so comparing with the last entry is
        // enough to list an object with both a graphic and a TouchArea once.
        const bool listed = !controls.empty() && controls.back().object.get() == area.object;
        if (listed || !anyHandler(*area.object, [](PointerHandler& it) { return it.isResponsive(); }))
            continue;
        if (const std::optional<Vec2> position = map.reach(area))
            controls.push_back({area.object, area.object->name(), *position});
    }
    return controls;
}

std::vector<Ref<Label>> visibleLabels()
{
    layOutUi();
    std::vector<Ref<Label>> labels;
    for (const auto& [component, state] : flattenUi(true, [](Component& it) { return !!dynamic_cast<Label*>(&it); })) {
        auto& label = static_cast<Label&>(*component);
        // The walk has already dropped groups faded to nothing. This drops labels whose own colour
        // is transparent, that a zero scale has flattened, that are empty or that lie outside the
        // clip.
        if (label.color().a > 0 && state.toScreen.determinant() != 0 && !label.text().empty() &&
            state.toScreen.bounds(label.widget().rect()).intersects(state.clip))
            labels.emplace_back(label);
    }
    return labels;
}

std::vector<std::string> visibleTexts()
{
    std::vector<std::string> texts;
    for (const Ref<Label>& label : visibleLabels())
        texts.push_back(label->plainText());
    return texts;
}

} // namespace engine
