#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

constexpr float HoverDepth = -0.4f;
constexpr float PressSeconds = 0.06f;
constexpr float SpringSeconds = 0.25f;
/// A wide button gives by at most this many units a side for a squash of 1, so that a whole row does not lurch.
constexpr float LargestGive = 110;

} // namespace

void Button::describe(Fields& fields)
{
    fields("onClick", onClick);
    fields("onFeedback", onFeedback);
    fields("onPress", onPress);
    fields("onRelease", onRelease);
    fields("interactable", m_interactable);
    fields("greysOut", m_greysOut);
    fields("squash", m_squash);
    fields("touchPadding", m_touchPadding);
}

bool Button::isResponsive() const
{
    for (Ref<Object> above = object(); above; above = above->parent())
        if (const auto group = above->get<CanvasGroup>(); group && group->isLive() && !group->isInteractable())
            return false;
    return m_interactable;
}

void Button::affect(UiState& state)
{
    if (!m_interactable && m_greysOut)
        state.grey = 1;
    if (!state.isDrawing || m_depth == 0 || !m_interactable)
        return;
    const Rect rect = widget().rect();
    const float reach = std::max({rect.width / 2, rect.height / 2, LargestGive});
    const float scale = 1 - m_depth * m_squash * LargestGive / reach;
    state.toScreen = state.toScreen * Affine{{scale, 0}, {0, scale}, rect.center() * (1 - scale)};
}

void Button::whenDisabled()
{
    m_animation.kill();
    m_pressed = m_hovered = m_armed = false;
    m_depth = 0;
}

void Button::whenPointerPressed(const Touch&)
{
    m_pressed = m_armed = isResponsive();
    if (m_pressed) {
        animate();
        onPress.emit();
    }
}

void Button::whenPointerReleased(const Touch&)
{
    if (std::exchange(m_pressed, false)) {
        // Even the shortest tap is seen.
        m_depth = 1;
        animate();
        onRelease.emit();
    }
}

void Button::whenPointerClicked(const Touch&)
{
    if (std::exchange(m_armed, false) && isResponsive()) {
        onFeedback.emit();
        onClick.emit();
    }
}

void Button::whenPointerHovers(bool over)
{
    m_hovered = over && isResponsive();
    animate();
}

void Button::animate()
{
    const float depth = m_pressed ? 1 : m_hovered ? HoverDepth : 0;
    m_animation.kill();
    m_animation = tweenValue(this, m_depth, depth, m_pressed ? PressSeconds : SpringSeconds,
                             [this](float value) { m_depth = value; });
    m_animation.ease(m_pressed ? Ease::OutQuad : Ease::OutBack).unscaled();
}

} // namespace engine
