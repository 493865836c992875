#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// The root of a tree of widgets. It covers the screen and follows the main camera, so that UI objects have world
/// positions. Disabling it hides and mutes the tree without deactivating it.
///
/// Within another canvas it only sets the order of its own subtree, which also frees that from masks above it:
///
///     button.add<Canvas>().setOrder(1); // drawn and touched over everything of order 0
class Canvas final : public UiComponent {
public:
    void describe(Fields& fields) override;

    /// Higher is nearer; among equals, hierarchy order decides. A nested canvas without one keeps its parent's.
    int order() const { return m_order.value_or(0); }
    void setOrder(int order) { m_order = order; }
    bool hasOrder() const { return m_order.has_value(); }

    Vec2 referenceSize() const { return m_referenceSize; }
    /// 0 makes the reference width span the screen, 1 the reference height. Without one the whole reference area
    /// always fits.
    std::optional<float> match() const { return m_match; }
    void setMatch(std::optional<float> match);

    bool isRoot() const;
    /// The outermost canvas at or above an object.
    static Ref<Canvas> rootOf(const Object& object);

    // For a root canvas.

    /// Screen pixels in a canvas unit.
    float pixelScale() const;
    /// The screen's size in canvas units.
    Vec2 size() const;
    /// Screen positions are pixels from the lower left corner.
    Vec3 screenToWorld(Vec2 screenPosition);
    Vec2 worldToScreen(Vec2 worldPosition);

    /// From the canvas's own space to the screen.
    Affine toScreen() const;

    bool layOut() override;
    void affect(UiState& state) override;

private:
    void whenCreated() override;

    Vec2 m_referenceSize{1280, 720};
    std::optional<float> m_match;
    std::optional<int> m_order;
};

/// Fades or mutes an object and its descendants. At alpha 0 they still take touches.
class CanvasGroup final : public UiComponent {
public:
    void describe(Fields& fields) override;

    float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = clamp01(alpha); }
    /// Off: the buttons within take touches but do not react.
    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }
    /// Off: touches pass through.
    bool blocksTouches() const { return m_blocksTouches; }
    void setBlocksTouches(bool blocks) { m_blocksTouches = blocks; }

    void affect(UiState& state) override;

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksTouches = true;
};

/// Cuts its descendants off at its rectangle, for the eye and for the finger.
class Mask final : public UiComponent {
public:
    void describe(Fields& fields) override { fields("inset", m_inset); }

    void affect(UiState& state) override;

private:
    Vec2 m_inset{0};
};

} // namespace engine
