/*
 * Gives bodies, joints and colliders their fields, and answers questions about collider geometry
 * in world space. Bodies and colliders add themselves to the run's PhysicsWorld when enabled, and
 * the step there reads their outlines through shape() and surface(). Outlines are worked out from
 * the object's transform on every call, so they follow an object that was moved by other means.
 */
#include "engine/physics/Physics.h"

#include "engine/core/PerRun.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

Affine frameOf(const ColliderShape& shape)
{
    return Affine::from(shape.center, shape.degrees, Vec2(1));
}

// Lengths have no sign, so a mirrored object still gives a positive scale.
Vec2 scaleOf(const Affine& transform)
{
    return {glm::length(transform.xAxis), glm::length(transform.yAxis)};
}

} // namespace

std::vector<Ref<Collider>> Physics::overlapPoint(Vec2 point)
{
    std::vector<Ref<Collider>> hits;
    for (const auto& collider : perRun<PhysicsWorld>().colliders()) {
        // Colliders that were switched off or destroyed stay in the list until the next step, so
        // they are skipped here.
        if (collider && collider->isLive() && collider->contains(point))
            hits.push_back(collider);
    }
    std::ranges::stable_sort(hits, {}, [](const Ref<Collider>& hit) { return hit->object().position().z; });
    return hits;
}

void RigidBody::describe(Fields& fields)
{
    fields("kinematic", m_kinematic);
    fields("mass", m_mass);
    fields("drag", m_drag);
    fields("useGravity", m_useGravity);
}

void RigidBody::addRelativeForce(Vec2 force)
{
    // Only the rotation is applied. The object's scale would change the strength of the force.
    addForce(Affine::from(Vec2(0), object().rotation(), Vec2(1)).vector(force));
}

void RigidBody::whenEnabled()
{
    perRun<PhysicsWorld>().add(*this);
}

void RopeJoint::describe(Fields& fields)
{
    fields("connectedBody", m_connectedBody);
    fields("limit", m_limit);
}

void Collider::describe(Fields& fields)
{
    fields("isTrigger", m_isTrigger);
}

Rect Collider::bounds() const
{
    const ColliderShape outline = shape();
    if (outline.radius > 0)
        return Rect::around(outline.center, Vec2(outline.radius * 2));
    return frameOf(outline).bounds(Rect::between(-outline.halfSize, outline.halfSize));
}

bool Collider::contains(Vec2 point) const
{
    const ColliderShape outline = shape();
    if (outline.radius > 0)
        return glm::distance(point, outline.center) <= outline.radius;
    // The point is turned into the box's frame instead of turning the box. For a box with half
    // size (2, 0.5) turned by 90 degrees, a point 1.5 above the centre becomes one 1.5 to the
    // side, and is inside.
    return Rect::between(-outline.halfSize, outline.halfSize).contains(frameOf(outline).inverse().point(point));
}

void Collider::whenEnabled()
{
    perRun<PhysicsWorld>().add(*this);
}

void BoxCollider::describe(Fields& fields)
{
    Collider::describe(fields);
    fields("center", m_center);
    fields("size", m_size);
}

void BoxCollider::setBox(Vec2 center, Vec2 size)
{
    m_center = center;
    m_size = size;
}

ColliderShape BoxCollider::shape() const
{
    const Affine& toWorld = object().toWorld();
    // The half size is in world units: a size of (2, 1) at scale 3 gives (3, 1.5). The absolute
    // value allows for a negative size.
    return {toWorld.point(m_center), glm::abs(m_size) * scaleOf(toWorld) / 2.f, angleOf(toWorld.xAxis)};
}

void CircleCollider::describe(Fields& fields)
{
    Collider::describe(fields);
    fields("center", m_center);
    fields("radius", m_radius);
}

ColliderShape CircleCollider::shape() const
{
    const Vec2 scale = scaleOf(object().toWorld());
    // A circle stays a circle under uneven scale, and the larger axis counts: a radius of 0.5 at
    // scale (2, 1) becomes 1.
    return {.center = object().toWorld().point(m_center), .radius = m_radius * std::max(scale.x, scale.y)};
}

void GroundCollider::describe(Fields& fields)
{
    // The base's isTrigger is left out, so a template cannot make the ground a trigger.
    fields("points", m_points);
}

std::vector<Vec2> GroundCollider::surface(float left, float right) const
{
    const Affine& toWorld = object().toWorld();
    const auto worldX = [&](Vec2 point) { return toWorld.point(point).x; };
    // Both searches need world x to grow along the points, which is why the ground may not be
    // turned or mirrored.
    auto first = std::ranges::lower_bound(m_points, left, {}, worldX);
    auto last = std::ranges::upper_bound(m_points, right, {}, worldX);
    if (first == m_points.end() || last == m_points.begin())
        return {};
    // One more point on each side makes the stretch span the whole range. With points at 0, 5 and
    // 10, the range 6 to 7 gives the points at 5 and 10.
    first -= first != m_points.begin();
    last += last != m_points.end();

    std::vector<Vec2> line;
    for (; first != last; ++first)
        line.push_back(toWorld.point(*first));
    return line;
}

std::optional<float> GroundCollider::heightAt(float x) const
{
    const std::vector<Vec2> line = surface(x, x);
    if (line.size() < 2)
        return std::nullopt;
    const float width = line[1].x - line[0].x;
    // The first two points always enclose x. When x falls exactly on an inner point, that point is
    // the second one and the share is 1. At a vertical step the width is 0, and the right point is
    // taken.
    return lerpClamped(line[0].y, line[1].y, width > 0 ? (x - line[0].x) / width : 1);
}

bool GroundCollider::contains(Vec2 point) const
{
    const auto height = heightAt(point.x);
    return height && point.y <= *height;
}

ColliderShape GroundCollider::shape() const
{
    // The box grows from the first point, not from the origin, which may lie far from the line.
    Rect box = Rect::around(m_points.empty() ? Vec2(0) : m_points.front(), Vec2(0));
    for (const Vec2 point : m_points)
        box = box.united(Rect::around(point, Vec2(0)));
    box = object().toWorld().bounds(box);
    return {box.center(), box.size() / 2.f};
}

void registerPhysicsComponents()
{
    registerComponent<RigidBody>("RigidBody");
    registerComponent<RopeJoint>("RopeJoint");
    registerComponent<BoxCollider>("BoxCollider");
    registerComponent<CircleCollider>("CircleCollider");
    registerComponent<GroundCollider>("GroundCollider");
}

} // namespace engine
