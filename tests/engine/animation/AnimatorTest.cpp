/*
 * Plays two short clips on a one-armed figure and checks the pose, the events and the queue at
 * chosen times. Each test spawns its own figure, starts clips by name and lets time run with
 * runSeconds before looking at the arm or at the names heard. The looping "idle" starts by itself,
 * while "throw" ends after 0.5 seconds.
 */
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Renderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr const char* Figure = R"({
    "Skeleton": {"play": "idle", "clips": {
        "idle": {"loop": true, "ease": "linear", "tracks": {"Arm.y": [[0, 0], [1, 2], [2, 0]]}},
        "throw": {"ease": "linear", "events": [[0.25, "letGo"]],
                  "tracks": {"Arm.rotation": [[0, 0], [0.5, 80]], "Arm.RenderGroup.alpha": [[0, 1], [0.5, 0]]}}}},
    "children": {"Arm": {"position": [1, 1], "rotation": 10, "RenderGroup": {"alpha": 0.8}}}})";

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, ClipsAddToThePoseAndUnkeyedChannelsReturnToIt)
{
    const auto skeleton = spawn(Figure)->get<Skeleton>();
    const auto arm = skeleton->findBone("Arm");
    // The loop lasts 2 seconds, so 2.5 is 0.5 into the second round: the track gives 1, added to
    // the arm's own y of 1.
    runSeconds(2.5f);
    EXPECT_NEAR(arm->localPosition().y, 2, 1e-3f);

    skeleton->play("throw");
    runSeconds(1);
    // "throw" has no key for y, which falls back to 1, while its rotation of 80 adds to the arm's
    // 10.
    EXPECT_NEAR(arm->localPosition().y, 1, 1e-3f);
    EXPECT_NEAR(arm->localRotation(), 90, 1e-3f);
    EXPECT_EQ(arm->get<RenderGroup>()->alpha(), 0);
    EXPECT_FALSE(skeleton->isPlaying());

    skeleton->play("idle");
    // No time runs after play, so the switch itself must restore the alpha.
    EXPECT_EQ(arm->get<RenderGroup>()->alpha(), 0.8f);
}

TEST_F(AnimatorTest, EventsFireOnceAndTheQueueFollows)
{
    const auto skeleton = spawn(Figure)->get<Skeleton>();
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& name) { heard.push_back(name); };
    skeleton->eventFired.connect(skeleton, listen);
    skeleton->completed.connect(skeleton, listen);
    skeleton->play("throw");
    skeleton->queue("idle");
    runSeconds(1);
    // "letGo" comes at 0.25 seconds and the completion of "throw" at 0.5; the queued "idle" then
    // loops and adds no name.
    EXPECT_THAT(heard, testing::ElementsAre("letGo", "throw"));
    EXPECT_EQ(skeleton->currentClip(), "idle");

    // Destroys the figure from within its own event, in the middle of playback; the reference must
    // then read as empty.
    skeleton->eventFired.connect(skeleton, [&](const std::string&) { skeleton->object().destroy(); });
    skeleton->play("throw");
    runSeconds(1);
    EXPECT_FALSE(skeleton);
}

} // namespace
