/*
 * Runs small physics worlds for a number of frames and checks where bodies end up and which
 * collider events were raised. watch() turns the signals of one collider into strings in m_events,
 * in the order they arrive, and drag() moves a body by setting its position each frame. A test
 * spawns its objects, connects its watchers, and then lets frames run.
 */
#include "engine/physics/Physics.h"

#include "tests/support/EngineTest.h"

#include <limits>

namespace engine {
namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {
protected:
    /// Records what happens to the object's collider.
    void watch(Object& object)
    {
        // The object needs its collider before it is watched. The events carry the tag of the
        // other object, as in "land Floor".
        Collider& collider = *object.get<Collider>();
        for (const auto& [signal, name] : {std::pair(&collider.triggerEntered, "enter "),
                                           {&collider.triggerExited, "exit "},
                                           {&collider.contactBegan, "land "},
                                           {&collider.contactEnded, "lift "}})
            signal->connect(object, [this, name](Collider& other) { m_events.push_back(name + other.object().tag()); });
    }

    /// Moves the body by its position, frame by frame, as reeling does.
    void drag(RigidBody& body, Vec2 velocity, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            // Velocity left by gravity or a contact would add to the step, so it is cleared each
            // frame. A velocity of -3 over 40 frames asks for 2 units down.
            body.setVelocity(Vec2(0));
            body.setPosition(body.position() + velocity * FrameTime);
            runFrames();
        }
    }

    std::vector<std::string> m_events;
};

TEST_F(PhysicsTest, ARopeHoldsItsBodyUntilItIsLetOut)
{
    const auto rig = spawn(R"({"children": {
        "Tip": {"position": [0, 3], "RigidBody": {"kinematic": true}},
        "Hook": {"position": [1, 3, -2], "RigidBody": {"drag": 2}, "RopeJoint": {"connectedBody": "Tip", "limit": 1.5}}}})");
    RigidBody& hook = *rig->find("Hook")->get<RigidBody>();

    // A hard pull to the left must not stretch the rope beyond 1.5, apart from a small tolerance
    // that is checked in every frame.
    hook.addForce({-5200, 0});
    for (int frame = 0; frame < 600; ++frame) {
        runFrames();
        ASSERT_LT(glm::distance(hook.position(), Vec2(0, 3)), 1.52f) << frame;
    }
    // The drag has used up the swing, so the hook hangs straight below the tip at y 3 - 1.5.
    EXPECT_LT(glm::distance(hook.position(), Vec2(0, 1.5f)), 0.03f);
    // Physics works in two dimensions and has to leave the depth alone.
    EXPECT_EQ(hook.object().position().z, -2);
    EXPECT_EQ(rig->find("Tip")->position(), Vec3(0, 3, 0));

    hook.setDrag(0);
    // The largest float must act as no limit. Starting at rest and without drag, the hook gains
    // one second's worth of gravity.
    hook.object().get<RopeJoint>()->setLimit(std::numeric_limits<float>::max());
    runSeconds(1);
    EXPECT_NEAR(hook.velocity().y, Physics::gravity().y, 0.3f);
}

TEST_F(PhysicsTest, ABodyMovedByHandMeetsTheGroundAndCannotPassThroughIt)
{
    const auto ground = spawn(R"({"tag": "Floor", "position": [0, -5],
        "GroundCollider": {"points": [[-20, 0], [0, 0], [2, 0], [4, 3], [6, 0], [20, 0]]}})");
    const auto hook =
        spawn(R"({"position": [10, -4], "RigidBody": {"useGravity": false}, "CircleCollider": {"radius": 0.1}})");
    RigidBody& body = *hook->get<RigidBody>();
    watch(*hook);

    // Asks for y -6, but the ground is at -5, so the hook of radius 0.1 stops at -4.9. It then
    // rests for a second, in which the contact must neither flicker nor be reported twice.
    drag(body, {0, -3}, 40);
    drag(body, {0, 0}, 60);
    EXPECT_THAT(m_events, ElementsAre("land Floor"));
    EXPECT_NEAR(body.position().y, -4.9f, 0.02f);

    // Pulled fast into the hill, it slides up the slope and over.
    drag(body, {-20, 0}, 60);
    EXPECT_LT(body.position().x, 0);
    EXPECT_GT(body.position().y, -3);
    EXPECT_EQ(m_events.back(), "lift Floor");
}

TEST_F(PhysicsTest, TriggersNoticeBodiesButNotEachOther)
{
    const auto port = spawn(R"({"tag": "Port", "BoxCollider": {"isTrigger": true, "size": [4, 4]}})");
    // Overlaps the port, whose box ends at x 2, but neither has a body, so no event may come.
    const auto chest = spawn(R"({"tag": "Chest", "position": [2, 0], "CircleCollider": {"isTrigger": true}})");
    const auto boat = spawn(R"({"tag": "Boat", "position": [-1, 0], "RigidBody": {"kinematic": true},
        "BoxCollider": {"isTrigger": true}})");
    watch(*port);
    // The chest destroys itself inside its own event, while the collision is still being handled.
    chest->get<Collider>()->triggerEntered.connect(chest, [&](Collider&) { chest->destroy(); });

    runFrames(5);
    EXPECT_THAT(m_events, ElementsAre("enter Boat"));
    EXPECT_TRUE(chest);

    // Carries the boat 6 units, from x -1 to 5, through the chest and out of the port.
    drag(*boat->get<RigidBody>(), {6, 0}, 60);
    EXPECT_THAT(m_events, ElementsAre("enter Boat", "exit Boat"));
    EXPECT_FALSE(chest);
}

TEST_F(PhysicsTest, APointFindsTheLiveCollidersUnderItNearestFirst)
{
    // The mirrored scale turns the local span of -1 to 3 into -6 to 2 in the world, and y reaches
    // from -1 to 1.
    const auto far =
        spawn(R"({"position": [0, 0, 5], "scale": [-2, 2], "BoxCollider": {"center": [1, 0], "size": [4, 1]}})");
    // Turned upright, this box covers x -5.5 to -4.5 and y -3 to 3. It is spawned second but has
    // the smaller z, so depth and not age must order the results.
    const auto near = spawn(R"({"position": [-5, 0, 1], "rotation": 90, "BoxCollider": {"size": [6, 1]}})");
    EXPECT_NEAR(far->get<Collider>()->bounds().x, -6, 1e-4f);

    EXPECT_THAT(Physics::overlapPoint({-5, 0.9f}), ElementsAre(near->get<Collider>(), far->get<Collider>()));
    EXPECT_THAT(Physics::overlapPoint({-5, 2.5f}), ElementsAre(near->get<Collider>()));
    near->setActive(false);
    EXPECT_THAT(Physics::overlapPoint({-5, 2.5f}), ElementsAre());
}

} // namespace
} // namespace engine
