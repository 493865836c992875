#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Collider;

/// The physics world, stepped at Time::FixedStep.
class Physics {
public:
    static Vec2 gravity() { return {0, -9.81f}; }
    /// The live colliders under a world point, the nearest (smallest z) first.
    static std::vector<Ref<Collider>> overlapPoint(Vec2 point);
};

/// Lets physics move an object, or (kinematic) lets a moved object carry joints and set off triggers. Moving the
/// object by its position is always allowed: the body follows, and still gets contacts and triggers. Physics never
/// turns an object. Fields: kinematic, mass, drag, useGravity.
class RigidBody : public Component {
public:
    void describe(Fields& fields) override;

    Vec2 position() const { return object().position(); }
    void setPosition(Vec2 position) { object().setPosition(position); }
    void movePosition(Vec2 position) { setPosition(position); }
    Vec2 velocity() const { return m_velocity; }
    void setVelocity(Vec2 velocity) { m_velocity = velocity; }
    bool isKinematic() const { return m_kinematic; }
    bool useGravity() const { return m_useGravity; }
    void setUseGravity(bool useGravity) { m_useGravity = useGravity; }
    float drag() const { return m_drag; }
    void setDrag(float drag) { m_drag = drag; }
    /// Acts during the next fixed step.
    void addForce(Vec2 force) { m_force += force; }
    void addRelativeForce(Vec2 force);

private:
    friend class PhysicsStep;

    void whenEnabled() override;

    bool m_kinematic = false;
    float m_mass = 1;
    float m_drag = 0;
    bool m_useGravity = true;
    Vec2 m_velocity{0};
    Vec2 m_force{0};
};

/// Keeps its object's body within `limit` of another body, like a string. The other body feels no pull.
/// Fields: connectedBody, limit.
class RopeJoint : public Component {
public:
    void describe(Fields& fields) override;

    Ref<RigidBody> connectedBody() const { return m_connectedBody; }
    void setConnectedBody(Ref<RigidBody> body) { m_connectedBody = std::move(body); }
    float limit() const { return m_limit; }
    void setLimit(float limit) { m_limit = limit; }

private:
    Ref<RigidBody> m_connectedBody;
    float m_limit = 1;
};

/// A collider's outline in the world: a box turned by `degrees`, or a circle when `radius` is above 0.
struct ColliderShape {
    Vec2 center{0};
    Vec2 halfSize{0};
    float degrees = 0;
    float radius = 0;
};

/// A shape on an object. It belongs to the RigidBody on that object or the nearest one above; without one it is
/// static, though it follows its object. A trigger stops nothing, and notices solid colliders and those of a body.
/// Field: isTrigger.
class Collider : public Component {
public:
    void describe(Fields& fields) override;

    /// In the world.
    virtual Rect bounds() const;
    virtual bool contains(Vec2 point) const;
    virtual ColliderShape shape() const = 0;
    bool isTrigger() const { return m_isTrigger; }
    void setTrigger(bool isTrigger) { m_isTrigger = isTrigger; }

    /// Each tells of the other collider, and is emitted on both after the step. A collider that is switched off or
    /// destroyed leaves without a word.
    Signal<Collider&> triggerEntered, triggerExited, contactBegan, contactEnded;

private:
    void whenEnabled() override;

    bool m_isTrigger = false;
};

/// Fields: center, size.
class BoxCollider : public Collider {
public:
    void describe(Fields& fields) override;

    Vec2 center() const { return m_center; }
    Vec2 size() const { return m_size; }
    void setBox(Vec2 center, Vec2 size);
    ColliderShape shape() const override;

private:
    Vec2 m_center{0};
    Vec2 m_size{1};
};

/// Fields: center, radius.
class CircleCollider : public Collider {
public:
    void describe(Fields& fields) override;
    ColliderShape shape() const override;

private:
    Vec2 m_center{0};
    float m_radius = 0.5f;
};

/// Ground: solid below a line through `points`, from left to right. It may be moved and scaled, but not turned or
/// mirrored, and it sets off no triggers. Field: points.
class GroundCollider : public Collider {
public:
    void describe(Fields& fields) override;

    /// The world points of the stretch that spans `left` to `right`; none beyond the ends.
    std::vector<Vec2> surface(float left, float right) const;
    /// The height of the line at a world x; nothing beyond the ends.
    std::optional<float> heightAt(float x) const;
    bool contains(Vec2 point) const override;
    /// The box around the line.
    ColliderShape shape() const override;

private:
    std::vector<Vec2> m_points;
};

/// Makes the bodies, joints and colliders available to templates.
void registerPhysicsComponents();

} // namespace engine
