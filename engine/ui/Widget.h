#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct UiState;

/// The rectangle of a UI object, anchored to its parent's. Lengths are canvas units, y is up, and the object's own
/// origin is the pivot. It stays consistent with its Object: moving that by its local or world position changes the
/// anchored position, and a new parent alone (Keep::Local) keeps the anchored position.
class Widget final : public Component {
public:
    void describe(Fields& fields) override;

    /// Fractions of the parent's rectangle, from its lower left corner.
    Vec2 anchorMin() const { return m_anchoring.anchorMin; }
    Vec2 anchorMax() const { return m_anchoring.anchorMax; }
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return m_anchoring.pivot; }
    void setPivot(Vec2 pivot);

    /// The pivot's distance from the anchors.
    Vec2 anchoredPosition();
    void setAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors: the size itself where they meet.
    Vec2 sizeDelta() const { return m_anchoring.sizeDelta; }
    void setSizeDelta(Vec2 sizeDelta);
    /// The lower left and upper right corners, each from its anchor.
    Vec2 offsetMin();
    Vec2 offsetMax();
    void setOffsets(Vec2 min, Vec2 max);
    /// Covers the parent exactly.
    void fillParent();

    Vec2 size() { return rect().size(); }
    /// Whatever the anchors are.
    void setSize(Vec2 size);
    /// In the object's own space.
    Rect rect();
    Rect worldRect();
    /// The size changed.
    Event resized;

    /// Catches up with moves of the object and with fields that a clip wrote. Every query does so first.
    void update();

private:
    friend class UiLayout;

    struct Anchoring {
        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0}, sizeDelta{0};
        bool operator==(const Anchoring&) const = default;
    };

    void whenCreated() override;
    void whenEnabled() override;

    bool isStale() const;
    void follow(bool findParent);
    void place();
    void placeChildren();
    Vec2 anchorPoint() const;
    void stretch(int axis, float low, float high);

    Anchoring m_anchoring;
    /// What the object's place and m_rect were last worked out from.
    Anchoring m_placedBy;
    Vec2 m_placedAt{0};
    Rect m_parentRect, m_rect;
    Ref<Object> m_parentObject;
    Ref<Widget> m_parent;
    bool m_placed = false;
    bool m_listed = false;
};

/// Base of the components that give a Widget its looks or arrange it.
class UiComponent : public Component {
public:
    /// The object's Widget, which is added when there is none.
    Widget& widget() const;

    /// Brings sizes and places up to date, and says whether any changed. Runs every frame while the component is
    /// live, so it must be cheap when there is nothing to do. The default signs the component off.
    virtual bool layOut() { return m_laysOut = false; }
    /// Changes how this object and its descendants are drawn and touched.
    virtual void affect(UiState&) {}

protected:
    void whenCreated() override { widget(); }
    void whenEnabled() override;

private:
    friend class UiLayout;

    mutable Ref<Widget> m_widget;
    bool m_laysOut = true;
    bool m_listed = false;
};

/// Lays out every live canvas now rather than at the end of the frame.
void layOutUi();

/// Makes the components of engine/ui available to templates.
void registerUiComponents();

} // namespace engine
