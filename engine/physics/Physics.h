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
/// object by its position is always allowed: the body follows, and still gets contacts and triggers.
/// Fields: kinematic, mass, drag, useGravity.
class RigidBody : public Component {
public:
    Vec2 position() const;
    void setPosition(Vec2 position);
    void movePosition(Vec2 position);
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    void setUseGravity(bool useGravity);
    void setDrag(float drag);
    /// Acts during the next fixed step.
    void addForce(Vec2 force);
    void addRelativeForce(Vec2 force);
};

/// Keeps its object's body within `limit` of another body, like a string. Fields: connectedBody, limit.
class RopeJoint : public Component {
public:
    Ref<RigidBody> connectedBody() const;
    void setConnectedBody(Ref<RigidBody> body);
    float limit() const;
    void setLimit(float limit);
};

/// A shape on an object; without a RigidBody it is static, though it follows its object. Field: isTrigger.
class Collider : public Component {
public:
    /// In the world.
    Rect bounds() const;
    void setTrigger(bool isTrigger);

    /// Each tells of the other collider, and is emitted on both after the step.
    Signal<Collider&> triggerEntered, triggerExited, contactBegan, contactEnded;
};

/// Fields: center, size.
class BoxCollider : public Collider {
public:
    Vec2 center() const;
    Vec2 size() const;
    void setBox(Vec2 center, Vec2 size);
};

/// Fields: center, radius.
class CircleCollider : public Collider {};

/// Ground: solid below a line through `points`, from left to right. Field: points.
class GroundCollider : public Collider {};

} // namespace engine
