/*
 * Exercises the life of objects and components, routines, tweens, templates and scene loading.
 * Probe components and routines write what happens to them into one shared trail, and the tests
 * compare it with the expected order. Since the trail outlives a test, it has to be cleared before
 * each part that reads it; probe() does so after its first frame. Routines and tweens advance as
 * frames run, sixty to a second.
 */
#include "engine/scene/Tween.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> trail;

/// Writes its hooks into the trail.
class Probe : public Component {
public:
    // Names the fields that templates may set. A handler is reached by text such as "onPoke(1)",
    // whose number arrives as the argument.
    void describe(Fields& fields) override
    {
        fields("speed", speed);
        fields("other", other);
        fields("poked", poked);
        fields.handler("onPoke", [this](int value) { note("poke" + std::to_string(value)); });
    }

    float speed = 1;
    Ref<Probe> other;
    Event poked;
    // Set from a test's code, not from templates, and may stay empty.
    Action eachFrameDo;

private:
    // Needs the object's name, so the object must still be usable while the destroyed hook runs.
    void note(const std::string& what) { trail.push_back(object().name() + ' ' + what); }
    void whenCreated() override { note("created"); }
    void whenEnabled() override { note("enabled"); }
    void whenStarted() override { note("started"); }
    void whenDisabled() override { note("disabled"); }
    void whenDestroyed() override { note("destroyed"); }
    void eachFrame() override { invokeIfSet(eachFrameDo); }
};

// The text is taken by value because the routine outlives the call; a reference could dangle after
// the first wait. With 0 frames it finishes without waiting.
Routine coNote(std::string what, int frames)
{
    for (int i = 0; i < frames; ++i)
        co_await nextFrame();
    trail.push_back(what);
}

class SceneTest : public EngineTest {
protected:
    // Templates can use the name "Probe" only once it is registered, so this comes before any test
    // body.
    SceneTest() { registerComponent<Probe>("Probe"); }

    Probe& probe()
    {
        Probe& made = Object::create("P").add<Probe>();
        // Lets the started hook run now, so that tests see only what they cause themselves.
        runFrames();
        trail.clear();
        return made;
    }
};

TEST_F(SceneTest, HooksRunInOrderAndInactiveObjectsAreOnlyCreated)
{
    trail.clear();
    const auto root =
        Template::define("A", R"({"Probe": {}, "children": {"B": {"Probe": {}, "active": false}}})").instantiate();
    runFrames();
    const Ref<Object> child = root->find("B");
    root->destroy();
    // Children are created before their parent but destroyed after it. B is inactive, so it gets
    // neither enabled, started nor disabled.
    EXPECT_THAT(trail, ElementsAre("B created", "A created", "A enabled", "A started", "A disabled", "A destroyed",
                                   "B destroyed"));
    EXPECT_FALSE(root);
    // The Ref noticed the destruction, and using it throws instead of reaching into freed memory.
    EXPECT_THROW(child->name(), std::logic_error);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInItsOwnRoutineTweenAndUpdate)
{
    const Ref<Probe> inRoutine = probe(), inTween = probe(), inUpdate = probe();
    // The host is passed as a parameter, which the routine keeps in its own frame. A capture would
    // live in the temporary lambda and be gone after the first wait.
    inRoutine->startRoutine([](Probe* self) -> Routine {
        co_await nextFrame();
        self->object().destroy();
        // The component must stay in memory until the routine waits again, although its object is
        // already destroyed.
        self->speed = 2;
        co_await nextFrame();
        ADD_FAILURE() << "ran on after its host was destroyed";
    }(inRoutine.get()));
    tweenScale(inTween->object(), Vec2(2), 0).onComplete([inTween] { inTween->object().destroy(); });
    // The function destroys the component that owns it while it is still running.
    inUpdate->eachFrameDo = [inUpdate] { inUpdate->object().destroy(); };
    runFrames(3);
    EXPECT_FALSE(inRoutine || inTween || inUpdate);
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn)
{
    probe().eachFrameDo = [] { Ref<Probe>()->speed = 1; };
    int frames = 0;
    // Creating the second probe runs a frame in which the first one already throws. The counter is
    // attached afterwards, so it sees exactly the two frames below.
    probe().eachFrameDo = [&] { ++frames; };
    runFrames(2);
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(takeError("Used a null Ref"));
}

TEST_F(SceneTest, NestedRoutinesCostNoFrameAndOutliveAStoppedParent)
{
    Probe& host = probe();
    const auto coParent = []() -> Routine {
        co_await coNote("at once", 0);
        co_await coNote("child", 2);
        trail.push_back("parent");
    };
    host.startRoutine(coParent());
    // A routine runs up to its first real wait inside startRoutine(), before any frame has passed.
    EXPECT_THAT(trail, ElementsAre("at once"));
    runFrames(2);
    // The parent goes on in the same frame in which its child ends; resuming a frame later would
    // leave "parent" out here.
    EXPECT_THAT(trail, ElementsAre("at once", "child", "parent"));

    trail.clear();
    const RoutineHandle stopped = host.startRoutine(coParent());
    stopped.stop();
    runFrames(3);
    // Stopping the parent leaves the child running to its end, but nothing after it in the parent
    // runs.
    EXPECT_THAT(trail, ElementsAre("at once", "child"));
    // The handle still refers to the stopped routine, so it stays true while no longer running.
    EXPECT_TRUE(stopped && !stopped.isRunning());
}

TEST_F(SceneTest, RoutinesWaitInTheirOwnTimeAndEndWhenTheHostIsHidden)
{
    Probe& host = probe();
    const auto coWait = [](Wait wait, std::string what) -> Routine {
        co_await wait;
        trail.push_back(what);
    };
    Time::setScale(0);
    host.startRoutine(coWait(waitSeconds(0.5f), "scaled"));
    host.startRoutine(coWait(waitRealSeconds(1), "real"));
    // A real second is 60 frames even at a time scale of 0, so after 59 nothing may have ended.
    runFrames(59);
    EXPECT_THAT(trail, testing::IsEmpty());
    runFrames();
    EXPECT_THAT(trail, ElementsAre("real"));

    host.object().setActive(false);
    // Hiding the host ends its routines, and showing it again does not revive them. The second
    // that follows would be long enough for the wait of 0.5.
    host.object().setActive(true);
    Time::setScale(1);
    runSeconds(1);
    EXPECT_THAT(trail, testing::Not(testing::Contains("scaled")));
}

TEST_F(SceneTest, TweensEndExactlyRunWhileHiddenAndAreSilentWhenKilled)
{
    Object& object = Object::create("O");
    object.setActive(false);
    int completions = 0;
    // The delay and duration make 0.4 seconds, or 24 frames. OutBack overshoots its goal on the
    // way, so the exact end value has to be set at completion.
    tweenLocalMoveX(object, 0.7f, 0.3f).ease(Ease::OutBack).delay(0.1f).onComplete([&] { ++completions; });
    // Two legs of 0.2 seconds, out to 90 and back, end at 0 in the same frame as the move.
    tweenRotation(object, 90, 0.2f).yoyo(2);
    runFrames(23);
    EXPECT_EQ(completions, 0);
    runFrames();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.localPosition().x, 0.7f);
    EXPECT_EQ(object.localRotation(), 0);

    tweenScale(object, Vec2(3), 0.1f).onComplete([&] { ++completions; });
    // Killing must neither call onComplete nor jump to the end, so the scale stays at 1.
    killTweens(object);
    runSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.localScale(), Vec2(1));
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPlacement)
{
    const auto parent = spawn(R"({"position": [4, 1, 2], "rotation": 90, "scale": [2, -2]})");
    const auto child = spawn(R"({"position": [1, 2, 3], "rotation": 30})");
    // The parent is turned and mirrored, so the child's local position, rotation and scale must
    // all be adapted to keep its place and direction in the world.
    child->setParent(parent);
    EXPECT_LT(glm::distance(child->position(), Vec3(1, 2, 3)), 1e-5f);
    EXPECT_LT(glm::distance(child->toWorld().xAxis, directionOf(30)), 1e-5f);
    // The child now follows: one unit to the right for the parent takes it from x 1 to 2.
    parent->setLocalPosition(Vec2(5, 1));
    EXPECT_NEAR(child->position().x, 2, 1e-5f);
}

TEST_F(SceneTest, TemplatesExtendNestAndBindToTheNearestName)
{
    Template::define("Pair",
                     R"({"children": {"A": {"Probe": {"other": "B", "speed": 2}}, "B": {"Probe": {}}, "C": {}}})");
    // The raw string needs its own delimiter because the text contains a closing bracket followed
    // by a quote, which would end a plain one.
    const auto root =
        Template::define("Top", R"json({"Probe": {"poked": ["onPoke(1)", "Two/B:onPoke(2)"]}, "children": {
        "One": {"extends": "Pair"},
        "Two": {"extends": "Pair", "children": {"A": {"Probe": {"speed": 5}}, "C": null, "D": {"before": "A"}}}}})json")
            .instantiate();

    const auto second = root->find("Two/A")->get<Probe>();
    // The override changes the speed and keeps the other fields of the extended template.
    EXPECT_EQ(second->speed, 5);
    EXPECT_EQ(root->find("One/A")->get<Probe>()->speed, 2);
    // Both pairs contain a B. The reference must bind to the one beside it, not to the first in
    // the tree.
    EXPECT_EQ(second->other->object().path(), "Top/Two/B");
    // The "before" entry puts D ahead of the inherited A, and the null removes C.
    EXPECT_EQ(root->find("Two")->child(0).name(), "D");
    EXPECT_FALSE(root->find("Two/C"));
    trail.clear();
    root->get<Probe>()->poked.emit();
    EXPECT_THAT(trail, ElementsAre("Top poke1", "B poke2"));
}

TEST_F(SceneTest, ABrokenTemplateNamesItsFileAndField)
{
    // Defining it succeeds; check() then collects all faults instead of stopping at the first,
    // each with the file, the object's path and the field.
    const auto faults = Template::define("Dir/Bad", R"({"Nope": {}, "children": {"A": {
        "Probe": {"speed": "fast", "other": "Missing", "poked": "onNothing", "sped": 1}}}})")
                            .check();
    EXPECT_THAT(faults,
                ElementsAre("Dir/Bad.json: Nope: unknown component", "Dir/Bad.json: A: Probe.speed: must be a number",
                            "Dir/Bad.json: A: Probe.other: no object \"Missing\"",
                            "Dir/Bad.json: A: Probe.poked: no handler \"onNothing\"",
                            "Dir/Bad.json: A: Probe.sped: unknown field"));
    // A template that extends itself could never be resolved, so defining it throws at once.
    EXPECT_THAT([] { Template::define("Loop", R"({"extends": "Loop"})"); },
                testing::ThrowsMessage<FieldError>(HasSubstr("Loop.json")));
    // A path reaches into the children that are there; a mistyped one makes no new child.
    Template::define("Body", R"({"children": {"Skeleton": {"children": {"body": {}}}}})");
    EXPECT_THAT(
        [] { Template::define("Bent", R"({"extends": "Body", "children": {"Skeleton/bdy": {}}})"); },
        testing::ThrowsMessage<FieldError>(HasSubstr("Bent.json: children.Skeleton/bdy: there is no child \"bdy\"")));
    // Written as nested children instead of a path, an unknown name adds a new child.
    EXPECT_TRUE(
        Template::define("Finned", R"({"extends": "Body", "children": {"Skeleton": {"children": {"fin": {}}}}})"));
}

TEST_F(SceneTest, ASceneLoadWaitsForTheFrameEndAndSparesKeptObjects)
{
    Template::define("Scenes/Next", R"({"children": {"Marker": {"tag": "Here"}}})");
    const Ref<Object> old = spawn(R"({"children": {"Kept": {}}})"), kept = old->find("Kept");
    kept->keepAcrossScenes();
    stage().loadScene("Next");
    // The old scene stays alive until the frame ends, so code that asks for a load can finish its
    // work.
    EXPECT_TRUE(old);
    runFrames();
    // The kept object survives although its parent is destroyed with the old scene.
    EXPECT_TRUE(!old && kept && stage().findWithTag("Here"));
}

} // namespace
