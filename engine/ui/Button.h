#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/Touch.h"

namespace engine {

/// Reports clicks, and shows them: it swells under the pointer, squashes when pressed and greys out when it is not
/// interactable. All that is done in the drawing, so the object's own scale and colours stay free for tweens.
class Button final : public UiComponent, public PointerHandler {
public:
    void describe(Fields& fields) override;

    Event onClick;
    /// Just before onClick. A base template binds the click's sound here, and those that extend it keep that.
    Event onFeedback;
    Event onPress, onRelease;

    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }
    bool isPressed() const { return m_pressed; }

    /// Interactable, and so is every CanvasGroup above it.
    bool isResponsive() const override;
    float touchPadding() const override { return m_touchPadding; }
    void affect(UiState& state) override;

private:
    void whenDisabled() override;
    void whenPointerPressed(const Touch&) override;
    void whenPointerReleased(const Touch&) override;
    void whenPointerClicked(const Touch&) override;
    void whenPointerHovers(bool over) override;
    void animate();

    bool m_interactable = true;
    bool m_greysOut = true;
    float m_squash = 0.08f;
    float m_touchPadding = 0;
    bool m_pressed = false, m_hovered = false, m_armed = false;
    /// 1 is fully pressed; below 0 it swells.
    float m_depth = 0;
    Tween m_animation;
};

} // namespace engine
