#pragma once

#include "game/Prelude.h"
#include "game/world/AreaType.h"

namespace engine {
class BoxCollider;
}

/// A stretch of water that announces the port when the boat enters it, and the open sea when the boat leaves.
class AreaTrigger : public Component {
public:
    void describe(Fields& fields) override;

    /// Silent on an event map and during the title.
    void showAreaTitle(eAreaType type);
    Rect bounds() const;

private:
    void whenCreated() override;

    Ref<BoxCollider> m_boxCollider;
};

class StartAreaTrigger : public AreaTrigger {};

/// The harbour.
class PortAreaTrigger : public AreaTrigger {
public:
    void setActive(bool active) { object().setActive(active); }
};

/// Marks the end of a map for the reader of its template.
class MoveEndAreaTrigger : public Component {};
