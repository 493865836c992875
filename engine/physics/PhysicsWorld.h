#pragma once

#include "engine/physics/Physics.h"

namespace engine {

/// Knows the live bodies and colliders, steps them, and tells colliders when they meet and part.
class PhysicsWorld : public Tracked {
public:
    /// Two colliders that touch, in the order in which they joined the world.
    struct Touch {
        Ref<Collider> first, second;
        bool operator==(const Touch&) const = default;
    };

    PhysicsWorld();

    // What is no longer live drops out at the next step.
    void add(RigidBody& body);
    void add(Collider& collider);
    const std::vector<Ref<Collider>>& colliders() const { return m_colliders; }

private:
    void step();
    std::vector<Touch> findTriggerOverlaps() const;

    std::vector<Ref<RigidBody>> m_bodies;
    std::vector<Ref<Collider>> m_colliders;
    std::vector<Touch> m_contacts, m_overlaps;
};

} // namespace engine
