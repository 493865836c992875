/*
 * Moves the bodies with Box2D and tells colliders when they touch or part. PhysicsWorld keeps the
 * lists of live components and the touches of the last step, and runs once in each physics phase.
 * A temporary PhysicsStep builds a Box2D world from the components, steps it, writes positions and
 * velocities back and returns the contacts. Trigger overlaps are then found separately, at the new
 * positions. Signals go out last, from the differences between the old and the new touches.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/scene/Stage.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

using Touch = PhysicsWorld::Touch;
using CollisionSignal = Signal<Collider&> Collider::*;

b2Vec2 toBox2d(Vec2 v)
{
    return {v.x, v.y};
}

Vec2 fromBox2d(b2Vec2 v)
{
    return {v.x, v.y};
}

/// A collider's outline for Box2D, measured from `origin`.
std::unique_ptr<b2Shape> makeShape(const ColliderShape& shape, Vec2 origin = Vec2(0))
{
    if (shape.radius > 0) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = toBox2d(shape.center - origin);
        circle->m_radius = shape.radius;
        return circle;
    }
    auto box = std::make_unique<b2PolygonShape>();
    // A box without width or height would give Box2D a polygon without area, so each side gets a
    // small least size.
    const Vec2 halfSize = glm::max(shape.halfSize, b2_linearSlop);
    box->SetAsBox(halfSize.x, halfSize.y, toBox2d(shape.center - origin), shape.degrees * DegToRad);
    return box;
}

bool overlap(const Collider& a, const Collider& b)
{
    // Both outlines are already in world space, so neither needs a transform.
    const b2Transform identity(b2Vec2_zero, b2Rot(0));
    return b2TestOverlap(makeShape(a.shape()).get(), 0, makeShape(b.shape()).get(), 0, identity, identity);
}

// The line must have at least one point. Each segment offers its own nearest point, held between
// its ends, and the closest of these wins. The small lower bound avoids a division by zero where
// two points coincide.
Vec2 nearestOnLine(const std::vector<Vec2>& line, Vec2 point)
{
    Vec2 nearest = line.front();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 edge = line[i] - line[i - 1];
        const float along = glm::dot(point - line[i - 1], edge) / std::max(glm::dot(edge, edge), 1e-9f);
        const Vec2 candidate = lerpClamped(line[i - 1], line[i], along);
        if (glm::distance(candidate, point) < glm::distance(nearest, point))
            nearest = candidate;
    }
    return nearest;
}

int depthOf(const Object& object)
{
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

template <class T>
bool isLive(const Ref<T>& component)
{
    return component && component->isLive();
}

template <class T>
void addOnce(std::vector<Ref<T>>& list, T& component)
{
    // A component that is switched off and on again between two steps is still listed. A second
    // entry would put it into the step twice.
    if (std::ranges::find(list, Ref<T>(component)) == list.end())
        list.emplace_back(component);
}

/// Emits `signal` on both sides of each touch that `others` lacks.
void announce(const std::vector<Touch>& touches, const std::vector<Touch>& others, CollisionSignal signal)
{
    for (const Touch& touch : touches) {
        // A touch found in both lists has neither begun nor ended, so it stays silent.
        if (std::ranges::find(others, touch) != others.end())
            continue;
        // The first listener may destroy either collider; their memory stays until the end of the frame.
        if (isLive(touch.first) && isLive(touch.second)) {
            Collider &first = *touch.first, &second = *touch.second;
            (first.*signal).emit(second);
            (second.*signal).emit(first);
        }
    }
}

} // namespace

/// One fixed step of the solid things. The components hold all the state, and the Box2D world is built anew from
/// them each time: with a handful of bodies that is cheap, and whatever the game moved, re-parented or destroyed in
/// between needs no bookkeeping.
class PhysicsStep {
public:
    PhysicsStep(const std::vector<Ref<RigidBody>>& bodies, const std::vector<Ref<Collider>>& colliders)
        : m_colliders(colliders)
    {
        // A default definition is a static body at the origin. It carries everything that no
        // simulated body owns, and its local coordinates equal world coordinates.
        const b2BodyDef fixed;
        m_fixed = m_world.CreateBody(&fixed);
        // The order matters: addSolid looks up the bodies made here, and addGround skips bodies
        // that have no fixtures yet.
        for (const auto& body : bodies) {
            // A kinematic body gets no Box2D body. Its colliders join the fixed body where they
            // stand now, so others bump into them but cannot push them.
            if (!body->isKinematic())
                addBody(*body);
        }
        for (std::size_t index = 0; index < colliders.size(); ++index) {
            if (!colliders[index]->isTrigger() && !colliders[index].as<GroundCollider>())
                addSolid(index);
        }
        for (std::size_t index = 0; index < colliders.size(); ++index) {
            if (const auto ground = colliders[index].as<GroundCollider>())
                addGround(*ground, index);
        }
    }

    /// Moves the bodies and returns the contacts.
    std::vector<Touch> run()
    {
        m_world.Step(Time::FixedStep, 8, 3);

        // Parents first, since placing one carries its children along.
        std::ranges::stable_sort(m_moving, {}, [](const Moving& moving) { return depthOf(moving.owner->object()); });
        for (const auto& [owner, body] : m_moving) {
            owner->setPosition(fromBox2d(body->GetPosition()));
            owner->setVelocity(fromBox2d(body->GetLinearVelocity()));
        }

        std::vector<Touch> contacts;
        for (b2Contact* contact = m_world.GetContactList(); contact; contact = contact->GetNext()) {
            // Sorting the two indices makes A with B the same touch as B with A. The collider list
            // keeps its order between steps, so the pair also compares equal to the one from the
            // step before.
            const auto [first, second] = std::minmax(contact->GetFixtureA()->GetUserData().pointer,
                                                     contact->GetFixtureB()->GetUserData().pointer);
            const Touch touch{m_colliders[first], m_colliders[second]};
            // Box2D also lists pairs whose bounding boxes merely meet. One pair of colliders can
            // have several contacts, such as a box on two edges of the ground, but is reported
            // once.
            if (contact->IsTouching() && std::ranges::find(contacts, touch) == contacts.end())
                contacts.push_back(touch);
        }
        return contacts;
    }

private:
    /// How far to each side of a body the ground is built: more than a body can travel in a step.
    static constexpr float GroundReach = 4;
    /// A joint with a longer limit is no joint.
    static constexpr float LongestRope = 1e6f;

    struct Moving {
        RigidBody* owner;
        b2Body* body;
    };

    void addBody(RigidBody& owner)
    {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.fixedRotation = true;
        definition.position = toBox2d(owner.position());
        definition.linearVelocity = toBox2d(owner.velocity());
        // A negative drag would speed the body up.
        definition.linearDamping = std::max(owner.drag(), 0.f);
        definition.gravityScale = owner.useGravity() ? 1 : 0;
        if (!definition.position.IsValid() || !definition.linearVelocity.IsValid())
            return; // Box2D would abort the program.

        b2Body* body = m_world.CreateBody(&definition);
        const b2MassData mass{owner.m_mass, b2Vec2_zero, 0};
        // This mass lasts because addFixture leaves the density at 0, and Box2D works the mass out
        // anew only for fixtures that have a density.
        body->SetMassData(&mass);
        // Taking the force out leaves 0 behind, so what the game added acts during this step
        // alone.
        body->ApplyForceToCenter(toBox2d(std::exchange(owner.m_force, Vec2(0))), true);
        m_moving.push_back({&owner, body});

        const Ref<RopeJoint> rope = owner.object().get<RopeJoint>();
        if (isLive(rope) && rope->connectedBody() && rope->limit() < LongestRope) {
            b2DistanceJointDef joint;
            joint.bodyA = m_fixed;
            // The rope hangs from the fixed body, at the place where the other body is when the
            // step starts. That is why the other body feels no pull, and why it may be kinematic.
            joint.localAnchorA = toBox2d(rope->connectedBody()->position());
            joint.bodyB = body;
            // The least length stays at its default of 0 and there is no stiffness, so the body
            // moves freely until the rope is taut.
            joint.length = joint.maxLength = rope->limit();
            // Joined bodies do not collide by default. The fixed body holds the ground and all
            // static colliders, so a body on a rope would fall through them without this.
            joint.collideConnected = true;
            m_world.CreateJoint(&joint);
        }
    }

    void addFixture(b2Body& body, const b2Shape& shape, std::size_t colliderIndex)
    {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        // The index leads from a contact back to its collider in run(). Box2D copies the shape, so
        // the caller's may be a temporary.
        fixture.userData.pointer = colliderIndex;
        body.CreateFixture(&fixture);
    }

    void addSolid(std::size_t index)
    {
        const Collider& collider = *m_colliders[index];
        // A collider without a body above it looks for null, which matches no entry, and so goes
        // to the fixed body. The same holds for one whose body is kinematic.
        const auto moving =
            std::ranges::find(m_moving, collider.object().getInParents<RigidBody>().get(), &Moving::owner);
        b2Body& body = moving == m_moving.end() ? *m_fixed : *moving->body;
        addFixture(body, *makeShape(collider.shape(), fromBox2d(body.GetPosition())), index);
    }

    void addGround(const GroundCollider& ground, std::size_t index)
    {
        // Edges are built only around each moving body, however long the ground is. Where two
        // bodies are close, some edges exist twice, and run() merges their contacts.
        for (const auto& [owner, body] : m_moving) {
            const Vec2 position = fromBox2d(body->GetPosition());
            const std::vector<Vec2> line = ground.surface(position.x - GroundReach, position.x + GroundReach);
            if (!body->GetFixtureList() || line.size() < 2)
                continue;

            // The edges only hold what is above them, so a body that the game moved into the ground comes out first.
            if (ground.contains(position)) {
                const Vec2 exit = nearestOnLine(line, position);
                // The body ends up just past the line, on its open side. Its fixtures move with
                // it, and its velocity is kept.
                body->SetTransform(toBox2d(exit + normalized(exit - position) * b2_linearSlop), 0);
            }
            for (std::size_t i = 1; i < line.size(); ++i) {
                const Vec2 left = line[i - 1], right = line[i];
                // The neighbouring points let Box2D slide a body over the joints between edges
                // without snagging. At the ends the line is carried on straight: for left (0, 0)
                // and right (1, 0.5), the point before is (-1, -0.5) and the point after is (2,
                // 1).
                const Vec2 before = i > 1 ? line[i - 2] : left * 2.f - right;
                const Vec2 after = i + 1 < line.size() ? line[i + 1] : right * 2.f - left;
                b2EdgeShape edge;
                // A one-sided edge faces to the right as seen from its first point to its second.
                // Going from right to left makes it face up.
                edge.SetOneSided(toBox2d(after), toBox2d(right), toBox2d(left), toBox2d(before));
                addFixture(*m_fixed, edge, index);
            }
        }
    }

    // This is a reference, so the list must outlive the step and keep its order, as the fixtures
    // hold indices into it.
    const std::vector<Ref<Collider>>& m_colliders;
    b2World m_world{toBox2d(Physics::gravity())};
    // The world owns this body and those in m_moving, and frees them when the step object goes.
    b2Body* m_fixed;
    std::vector<Moving> m_moving;
};

PhysicsWorld::PhysicsWorld()
{
    Stage::current().on(Phase::Physics).connect(this, [this] { step(); });
}

void PhysicsWorld::add(RigidBody& body)
{
    addOnce(m_bodies, body);
}

void PhysicsWorld::add(Collider& collider)
{
    addOnce(m_colliders, collider);
}

void PhysicsWorld::step()
{
    // PhysicsStep uses every entry without a check, so dead ones have to go first.
    std::erase_if(m_bodies, [](const auto& body) { return !isLive(body); });
    std::erase_if(m_colliders, [](const auto& collider) { return !isLive(collider); });

    // The step runs before the overlaps are sought, so triggers see where the bodies ended up.
    // Both results are stored before the first signal, so whatever a listener moves or destroys
    // cannot change what this step found.
    const auto oldContacts = std::exchange(m_contacts, PhysicsStep(m_bodies, m_colliders).run());
    const auto oldOverlaps = std::exchange(m_overlaps, findTriggerOverlaps());
    announce(oldContacts, m_contacts, &Collider::contactEnded);
    announce(m_contacts, oldContacts, &Collider::contactBegan);
    announce(oldOverlaps, m_overlaps, &Collider::triggerExited);
    announce(m_overlaps, oldOverlaps, &Collider::triggerEntered);
}

std::vector<Touch> PhysicsWorld::findTriggerOverlaps() const
{
    // Box2D's own sensors do not notice kinematic bodies, such as a boat that the game steers.
    struct Candidate {
        Collider* collider;
        Rect bounds;
        // True for a solid collider, and for a trigger that belongs to a body.
        bool setsOffTriggers;
    };
    std::vector<Candidate> candidates;
    for (const auto& collider : m_colliders) {
        // The ground takes no part in triggers, and its box would cover far more than its line.
        if (!collider.as<GroundCollider>())
            candidates.push_back({collider.get(), collider->bounds(),
                                  !collider->isTrigger() || collider->object().getInParents<RigidBody>()});
    }

    std::vector<Touch> overlaps;
    // Each pair is visited once, with the earlier collider first, so a lasting overlap compares
    // equal from step to step.
    for (auto a = candidates.begin(); a != candidates.end(); ++a) {
        for (auto b = a + 1; b != candidates.end(); ++b) {
            // At least one side must be a trigger, and the other must set triggers off. Two solid
            // colliders are left to the contacts, and two triggers without bodies ignore each
            // other.
            const bool notices =
                (b->setsOffTriggers && a->collider->isTrigger()) || (a->setsOffTriggers && b->collider->isTrigger());
            // The cheap test of the boxes comes first, since overlap() builds two Box2D shapes for
            // each call.
            if (notices && a->bounds.intersects(b->bounds) && overlap(*a->collider, *b->collider))
                overlaps.push_back({a->collider, b->collider});
        }
    }
    return overlaps;
}

} // namespace engine
