#pragma once

#include "game/Prelude.h"
#include "game/world/AreaType.h"

#include <optional>

namespace engine {
class BoxCollider;
class Collider;
} // namespace engine

/// A stretch of water that announces the port when the boat enters it, and the open sea when the boat leaves.
class AreaTrigger : public Component {
public:
    /// How far the boat must be in, or clear of, the area before it counts as having passed the edge. A boat at rest
    /// rocks on the waves, and one that came to rest on the edge would otherwise cross it with every wave.
    static constexpr float EdgeMargin = 0.1f;

    void describe(Fields& fields) override;

    /// Silent on an event map and during the title.
    void showAreaTitle(eAreaType type);
    Rect bounds() const;

private:
    void whenCreated() override;
    void eachFixedStep() override;

    Ref<BoxCollider> m_boxCollider;
    Ref<Collider> m_boat;
    /// Where the boat was last said to be.
    std::optional<eAreaType> m_area;
};

class StartAreaTrigger : public AreaTrigger {};

/// The harbour.
class PortAreaTrigger : public AreaTrigger {
public:
    void setActive(bool active) { object().setActive(active); }
};

/// Marks the end of a map for the reader of its template.
class MoveEndAreaTrigger : public Component {};
