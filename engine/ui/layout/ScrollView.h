#pragma once

#include "engine/ui/Touch.h"

namespace engine {

/// Lets the finger and the wheel move a larger content behind a viewport (the content's parent), with inertia and
/// elastic ends, whatever the time scale. Code may also move the content itself.
class ScrollView final : public UiComponent, public PointerHandler {
public:
    void describe(Fields& fields) override;

    Widget& content() const { return *m_content; }
    Widget& viewport() const;
    bool isVertical() const { return !m_horizontal; }

    /// How far the content is scrolled from its top or left end, in canvas units.
    float offset() const;
    /// Clamps, and stops any movement.
    void setOffset(float offset);
    float maxOffset() const;
    /// From 0 to 1 along the axis: so 1 is the top of a vertical view, and 0 the left end of a horizontal one.
    float normalizedPosition() const;
    void setNormalizedPosition(float position);
    /// Scrolls just far enough to show a descendant of the content.
    void reveal(Widget& item);
    void stopMovement();
    bool isDragging() const { return m_dragging; }

    /// At the end of each frame in which the offset changed.
    Event onScroll;

    bool layOut() override;
    bool isResponsive() const override { return maxOffset() > 0; }

private:
    void whenCreated() override;
    void whenDisabled() override;
    void eachFrame() override;
    void whenDragMayBegin() override { stopMovement(); }
    bool wantsDrag(Vec2 direction) const override;
    void whenDragBegins(const Touch& touch) override;
    void whenDragged(const Touch& touch) override;
    void whenDragEnds(const Touch&) override { m_dragging = false; }
    bool whenWheelTurns(float notches) override;

    int axis() const { return m_horizontal ? 0 : 1; }
    float along(Vec2 screenPosition) const;
    float dragGain(Vec2 pressPosition) const;
    void coast(float seconds);
    void moveTo(float offset);
    void placeBar(float offset, float maxOffset);

    Ref<Widget> m_content;
    mutable Ref<Widget> m_viewport;
    /// The handle of a scroll bar; its parent is the track.
    Ref<Widget> m_bar;
    bool m_horizontal = false;

    bool m_dragging = false;
    /// Content units for each unit that the finger moves: negative and larger when it holds the bar.
    float m_dragGain = 1;
    float m_dragFrom = 0, m_dragOffset = 0;
    float m_velocity = 0;
    std::optional<float> m_wheelTarget;
    float m_lastOffset = 0, m_reportedOffset = 0;
};

} // namespace engine
