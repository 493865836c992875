/*
 * Scrolls a content widget inside its parent, the viewport, along one axis. The offset is not
 * stored but read from where the content lies: 0 at the left or top end, maxOffset at the other.
 * Touches move the content directly, while the wheel only sets a target. eachFrame measures the
 * speed of a drag, eases towards the wheel's target or lets the content coast. layOut then places
 * the bar and reports a changed offset, whatever caused it.
 */
#include "engine/ui/layout/ScrollView.h"

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Rates are per second, lengths in canvas units.
constexpr float Friction = 2.8f;
constexpr float OverrunFriction = 30;
constexpr float SpringRate = 14;
constexpr float WheelRate = 18;
constexpr float VelocitySmoothing = 20;
constexpr float RestingSpeed = 8;
constexpr float WheelStep = 110;
constexpr float ShortestHandle = 40;
constexpr float BarGrip = 8;

/// How far the content follows a finger that has pulled it `overrun` beyond its end.
float stretched(float overrun, float viewLength)
{
    // Half the pull at first, and never more than half the view: in a view of 400, a pull of 100
    // moves the content 40 and one of 400 moves it 100.
    return overrun / (2 + 2 * std::abs(overrun) / std::max(viewLength, 1.f));
}

float approach(float value, float target, float rate, float seconds)
{
    // Exponential, so the pace does not depend on the frame rate. The snap below lets the movement
    // end, as the curve alone would only get ever closer.
    value = target + (value - target) * std::exp(-rate * seconds);
    return std::abs(value - target) < 0.25f ? target : value;
}

Vec2 inSpaceOf(const Object& object, Vec2 screenPosition)
{
    const Vec2 world = Canvas::rootOf(object)->screenToWorld(screenPosition);
    return object.toWorld().inverse().point(world);
}

} // namespace

void ScrollView::describe(Fields& fields)
{
    fields("content", m_content);
    fields("bar", m_bar);
    fields("horizontal", m_horizontal);
    fields("onScroll", onScroll);
}

void ScrollView::whenCreated()
{
    UiComponent::whenCreated();
    // Offsets and sizes are all worked out from the content, so the component turns itself off
    // without one.
    if (!m_content) {
        log::error(object().path() + ": a ScrollView needs a content");
        setEnabled(false);
    }
}

void ScrollView::whenDisabled()
{
    m_dragging = false;
    stopMovement();
}

Widget& ScrollView::viewport() const
{
    // Looked up once, so the content must stay under the same parent, which needs a Widget.
    if (!m_viewport)
        m_viewport = m_content->object().parent()->get<Widget>();
    return *m_viewport;
}

float ScrollView::offset() const
{
    const Rect view = viewport().rect(), inner = m_content->rect();
    const Vec3& at = m_content->object().localPosition();
    // Left edge to left edge, or top to top. If the view's top is at 200 and the content's at 350,
    // the offset is 150. It is negative, or beyond maxOffset, while the content is pulled past an
    // end.
    return m_horizontal ? view.x - (at.x + inner.x) : at.y + inner.max().y - view.max().y;
}

float ScrollView::maxOffset() const
{
    return std::max(m_content->size()[axis()] - viewport().size()[axis()], 0.f);
}

void ScrollView::moveTo(float offset)
{
    const float way = offset - this->offset();
    // Shifts by the difference, which works with any anchors and pivot. It does not clamp, because
    // drags and the spring go past the ends.
    if (std::abs(way) > 1e-3f)
        m_content->setAnchoredPosition(m_content->anchoredPosition() + (m_horizontal ? Vec2(-way, 0) : Vec2(0, way)));
}

void ScrollView::setOffset(float offset)
{
    // Brings the sizes behind maxOffset up to date. Movement is stopped as well, or coasting or a
    // wheel target would carry the content off again.
    layOutUi();
    stopMovement();
    moveTo(std::clamp(offset, 0.f, maxOffset()));
}

float ScrollView::normalizedPosition() const
{
    const float at = offset(), max = maxOffset();
    // The ends are exact, whatever rounding the content's position has been through.
    const float fraction = at < 0.01f ? 0 : at > max - 0.01f ? 1 : at / max;
    // Vertically 1 is the top: an offset of 150 out of 600 gives 0.75.
    return m_horizontal ? fraction : 1 - fraction;
}

void ScrollView::setNormalizedPosition(float position)
{
    layOutUi();
    setOffset((m_horizontal ? position : 1 - position) * maxOffset());
}

void ScrollView::reveal(Widget& item)
{
    layOutUi();
    const Rect inner = m_content->rect(), own = item.rect();
    const Rect place = (m_content->object().toWorld().inverse() * item.object().toWorld()).bounds(own);
    const float begin = m_horizontal ? place.x - inner.x : inner.max().y - place.max().y;
    const float end = begin + place.size()[axis()];
    // Moves no further than needed: in a view of 400 at offset 0, an item from 500 to 600 leads to
    // 200. The outer min lets the beginning win when the item is longer than the view.
    setOffset(std::min(std::max(offset(), end - viewport().size()[axis()]), begin));
}

void ScrollView::stopMovement()
{
    m_velocity = 0;
    m_wheelTarget.reset();
}

bool ScrollView::wantsDrag(Vec2 direction) const
{
    // Also takes slanted drags, up to twice as far across as along the axis.
    return maxOffset() > 0 && 2 * std::abs(direction[axis()]) >= std::abs(direction[1 - axis()]);
}

float ScrollView::along(Vec2 screenPosition) const
{
    const Vec2 point = inSpaceOf(viewport().object(), screenPosition);
    // Signed so that it grows with the offset when the content is dragged: a finger moving up or
    // left scrolls onwards.
    return m_horizontal ? -point.x : point.y;
}

float ScrollView::dragGain(Vec2 pressPosition) const
{
    if (!m_bar)
        return 1;
    Widget& track = *m_bar->object().parent()->get<Widget>();
    const Rect grip = Rect::around(track.rect().center(), track.size() + 2 * BarGrip);
    const float travel = (track.size() - m_bar->size())[axis()];
    // A handle moves against the content, hence the minus, which whenDragged and eachFrame also
    // use to recognize a drag of the bar. With maxOffset 600 and a travel of 240 the gain is -2.5,
    // so 24 down the track scrolls by 60.
    return travel > 0 && grip.contains(inSpaceOf(track.object(), pressPosition)) ? -maxOffset() / travel : 1;
}

void ScrollView::whenDragBegins(const Touch& touch)
{
    stopMovement();
    m_dragging = true;
    m_dragGain = dragGain(touch.pressPosition);
    m_dragFrom = along(touch.pressPosition);
    m_dragOffset = m_lastOffset = offset();
}

void ScrollView::whenDragged(const Touch& touch)
{
    if (!m_dragging)
        return;
    // Worked out from the start of the drag rather than step by step, so rounding does not add up.
    const float wanted = m_dragOffset + (along(touch.position) - m_dragFrom) * m_dragGain;
    const float inside = std::clamp(wanted, 0.f, maxOffset());
    moveTo(m_dragGain < 0 ? inside : inside + stretched(wanted - inside, viewport().size()[axis()]));
}

bool ScrollView::whenWheelTurns(float notches)
{
    if (m_dragging || maxOffset() == 0)
        return false;
    m_velocity = 0;
    // Builds on a target not yet reached, so quick notches add up: two of -1 from offset 0 aim at
    // 220.
    m_wheelTarget = std::clamp(m_wheelTarget.value_or(offset()) - notches * WheelStep, 0.f, maxOffset());
    return true;
}

void ScrollView::eachFrame()
{
    const float seconds = std::min(Time::unscaledDelta(), Time::MaxDelta);
    // The speed below is divided by this time.
    if (seconds <= 0)
        return;
    if (m_dragging) {
        const float speed = (offset() - std::exchange(m_lastOffset, offset())) / seconds;
        // Smoothed, because this speed carries on as coasting once the drag is over. A drag of the
        // bar leaves none.
        m_velocity = m_dragGain < 0 ? 0 : approach(m_velocity, speed, VelocitySmoothing, seconds);
    } else if (m_wheelTarget) {
        const float next = approach(offset(), *m_wheelTarget, WheelRate, seconds);
        moveTo(next);
        // Becomes true because approach returns the target itself once it is close.
        if (next == m_wheelTarget)
            m_wheelTarget.reset();
    } else {
        coast(seconds);
    }
}

void ScrollView::coast(float seconds)
{
    const float next = offset() + m_velocity * seconds;
    const float inside = std::clamp(next, 0.f, maxOffset());
    // Beyond an end the speed dies off much faster, while the spring below draws the content back.
    // Within the range next equals inside, and the spring does nothing.
    m_velocity *= std::exp(-(next == inside ? Friction : OverrunFriction) * seconds);
    if (std::abs(m_velocity) < RestingSpeed)
        m_velocity = 0;
    moveTo(approach(next, inside, SpringRate, seconds));
}

bool ScrollView::layOut()
{
    const float now = offset();
    if (m_bar)
        placeBar(now, maxOffset());
    if (std::exchange(m_reportedOffset, now) != now)
        onScroll.emit();
    return false;
}

void ScrollView::placeBar(float offset, float maxOffset)
{
    Object& track = *m_bar->object().parent();
    if (track.isActiveSelf() != (maxOffset > 0))
        track.setActive(maxOffset > 0);
    // The division by maxOffset below needs this.
    if (maxOffset == 0)
        return;

    const float view = viewport().size()[axis()];
    // The handle's share of the track is the visible share of the content, but no less than 40
    // units of the view's length: a view of 400 with maxOffset 7600 would give 0.05 and is raised
    // to 0.1.
    const float length = std::min(std::max(view / (view + maxOffset), ShortestHandle / std::max(view, 1.f)), 1.f);
    const float fraction = clamp01(offset / maxOffset);
    Vec2 min(0), max(1);
    // The handle's near end runs over what its length leaves free: halfway, with a length of 0.1,
    // it spans 0.45 to 0.55.
    min[axis()] = (m_horizontal ? fraction : 1 - fraction) * (1 - length);
    max[axis()] = min[axis()] + length;
    if (min != m_bar->anchorMin() || max != m_bar->anchorMax())
        m_bar->setAnchors(min, max);
}

} // namespace engine
