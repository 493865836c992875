/*
 * Steps routines, movers, shakers, camera helpers and verlet ropes through frames of known length
 * and compares what they report or where they leave their objects. MotionTest hands a routine a
 * callback that appends to m_reports; reportsOf starts it on m_host, runs the frames, stops it and
 * returns the text, so a whole run compares as one string. Rope cases either drive a spawned line
 * through update or step Verlet objects directly, where the arithmetic can be checked by hand.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/renderers/LineRenderer.h"
#include "engine/system/Clock.h"
#include "klib/core/camera/PutInOnCamera.h"
#include "klib/core/motion/CoroutineHelper.h"
#include "klib/core/motion/GameObjectMover.h"
#include "klib/core/motion/Mover.h"
#include "klib/core/motion/ObjectShaker.h"
#include "klib/core/rope/VerletLine.h"
#include "tests/klib/KLibTest.h"

using namespace KLib;
using namespace KLib::CoroutineHelper;
using testing::ElementsAre;

namespace {

class MotionTest : public KLibTest {
protected:
    /// Exact in binary, so that sums of frames are too.
    static constexpr float Step = 1.f / 16;

    // A routine takes its first step inside startRoutine, with the delta time of the frame before,
    // so one frame of length Step has to run ahead of it.
    MotionTest() { runFrames(1, Step); }

    /// Notes each value, with a "!" at an end.
    auto record()
    {
        return [this](double value, bool isEnd) { m_reports += format("{0}{1} ", value, isEnd ? "!" : ""); };
    }

    // With 0 frames the result holds just what the routine reported while it was being started.
    std::string reportsOf(Routine routine, int frames = 20)
    {
        m_host.startRoutine(std::move(routine));
        runFrames(frames, Step);
        // An endless routine would otherwise go on writing into the text of the next call.
        m_host.stopAllRoutines();
        return std::exchange(m_reports, {});
    }

    ObjectShaker::Data shake(int count)
    {
        // One shake lasts half a second; a count of -1 goes on until the shaker is stopped.
        return {.host = m_host, .shakeDir = Vec3(1), .shakeTime = 0.5f, .shakeIntensity = 1, .count = count};
    }

    Component& m_host = Object::create("Host").add<Component>();
    Object& m_object = m_host.object();
    std::string m_reports;
};

TEST_F(MotionTest, RampsAndFadesReportEachFrameAndThenTheirEnd)
{
    // The speed is per second, so 64 / 16 gives 4 a frame. The third step is cut from 12 to 10,
    // and the end follows as a report of its own.
    EXPECT_EQ(reportsOf(coValueUp(0, 10, 64, record())), "4 8 10 10! ");
    EXPECT_EQ(reportsOf(coValueChange(5, 0, 64, record())), "1 0 0! ");
    EXPECT_EQ(reportsOf(coValueDown(5, 5, 64, record()), 0), "5! ");
    // Fading in takes alpha down from 1 to 0, a quarter in each of four frames; fading out takes
    // it up.
    EXPECT_EQ(reportsOf(coFadeInAlpha(0.25f, record())), "0.75 0.5 0.25 0 0! ");
    EXPECT_EQ(reportsOf(coFadeOutAlpha(0.125f, record())), "0.5 1 1! ");
    EXPECT_EQ(reportsOf(coFadeOutAlpha(0, record()), 0), "1! ");
    // Each leg has its own end report, and the final callback comes once after both, as looping is
    // off.
    EXPECT_EQ(reportsOf(coPingPongValue(0, 1, 8, false, record(), [&] { m_reports += "end"; })),
              "0.5 1 1! 0.5 0 0! end");
    // One frame is 1 / 2.5 = 0.4 of the way, so 0.4 * 3 = 1.2 arrives as 1 and 2.4 as 2; the third
    // step is capped at 3.
    EXPECT_EQ(reportsOf(coLerp(2.5f * Step, 0, 3, true, [&](int value) { record()(value, false); })), "1 2 3 ");
}

TEST_F(MotionTest, EndlessRoutinesWithoutLengthStillYield)
{
    // One round is reported at the start and one in the single frame. A round without length that
    // did not yield would never return from startRoutine.
    EXPECT_EQ(reportsOf(coPingPongAlpha(0, record()), 1), "0! 1! 0! 1! ");
    EXPECT_EQ(reportsOf(coPingPongValue(1, 1, 1, true, record()), 1), "1! 1! 1! 1! ");
}

TEST_F(MotionTest, CoolTimeCountsWholeSecondsDown)
{
    // 2.5 seconds count as 2 whole ones. The 80 frames cover 5 seconds, yet a number is reported
    // when it changes and not in every frame.
    const DateTime end = timeSource().systemTime().addSeconds(2.5);
    EXPECT_EQ(reportsOf(coCoolTime(end.ticks(), [&](bool isEnd, int seconds) { record()(seconds, isEnd); }), 80),
              "2 1 0 0! ");
}

TEST_F(MotionTest, ASlotStaysTakenUntilItIsStopped)
{
    RoutineHandle slot;
    int runs = 0;
    const auto start = [&] {
        // The delay is over well within the 0.2 seconds below, but the finished routine keeps its
        // slot, so the second start does nothing until stopCoroutine frees it. The last argument
        // lets the delay pass although the time scale is 0.
        startCoroutine(m_host, slot,
                       coDelayAction(
                           0.1f, [&] { ++runs; }, true));
        runSeconds(0.2f);
    };
    Time::setScale(0);
    start();
    start();
    EXPECT_EQ(runs, 1);
    stopCoroutine(m_host, slot);
    start();
    EXPECT_EQ(runs, 2);
}

TEST_F(MotionTest, MoverReportsItsEndOneStepAfterArriving)
{
    Mover mover;
    mover.initialize(Vec3(0), Vec3(10, 0, 0), 2);
    // The move lasts 2 seconds, so each half second covers a quarter of the 10 units. Updates
    // after the end keep reporting it.
    for (int i = 0; i < 6; ++i)
        mover.update(0.5f, nullptr, nullptr, [&](bool isEnd, Vec3 position) { record()(position.x, isEnd); });
    EXPECT_EQ(m_reports, "2.5 5 7.5 10 10! 10! ");
}

TEST_F(MotionTest, ObjectMoverArrivesFacingItsWay)
{
    GameObjectMover mover;
    int arrivals = 0;
    // The object already stands at its target, so the arrival is reported without any frame.
    mover.move(m_host, m_object, Vec3(0), 2, false, [&](bool isEnd) { arrivals += isEnd; });
    EXPECT_EQ(arrivals, 1);
    mover.move(m_host, m_object, Vec3(0, 4, 0), 2, false, [&](bool isEnd) { arrivals += isEnd; });
    runFrames(3, Step);
    // The step taken at the start counts too: four steps of 2 / 16 make 0.5.
    EXPECT_EQ(m_object.position().y, 0.5f);
    EXPECT_NEAR(m_object.rotation(), 45, 0.01f);
    runSeconds(2);
    EXPECT_EQ(m_object.position(), Vec3(0, 4, 0));
    EXPECT_NEAR(m_object.rotation(), 90, 0.01f);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(MotionTest, AShakeAlwaysLeavesTheObjectAtItsTrueRest)
{
    const Vec3 rest(5, 6, 0);
    m_object.setPosition(rest);
    ObjectShaker shaker;
    shaker.run(shake(2));
    runSeconds(0.8f);
    EXPECT_NE(m_object.position(), rest);
    // The object is displaced at this moment. Taking its present position as the rest would leave
    // it off by that much for good.
    shaker.run(shake(2));
    runSeconds(0.5f);
    EXPECT_EQ(m_object.position(), rest) << "run during a shake";

    shaker.run(shake(-1));
    runSeconds(3.2f);
    EXPECT_NE(m_object.position(), rest);
    shaker.stop();
    runFrames(2);
    EXPECT_EQ(m_object.position(), rest) << "stop during a shake";

    // An idle stop that wrote the remembered rest back would throw the object to (5, 6).
    m_object.setPosition(Vec3(0));
    shaker.stop();
    EXPECT_EQ(m_object.position(), Vec3(0)) << "stop while idle";
}

TEST_F(MotionTest, CameraShakesBackAndFollowsOnlyBeyondItsBound)
{
    const Ref<Camera> camera = spawn(R"({"Camera": {"size": 9}})")->get<Camera>();
    bool isDone = false;
    m_host.startRoutine(coCameraShake(3, 1, 2, [&] { isDone = true; }));
    EXPECT_NE(camera->object().position(), Vec3(0));
    ASSERT_TRUE(runUntil([&] { return isDone; }));
    EXPECT_EQ(camera->object().position(), Vec3(0));

    PutInOnCamera follower;
    follower.initialize(camera, m_object, PutInOnCamera::eType::Width, 0.5f, 10);
    // The target may be 8 units off centre, half of the 16 that a 16:9 view of size 9 shows to
    // each side: 7 moves nothing, 20 pulls the camera to 20 - 8 = 12. The height of 50 is ignored,
    // as the type is Width.
    for (const auto& [targetX, cameraX] : {std::pair(7.f, 0.f), {20, 12}}) {
        m_object.setPosition(Vec2(targetX, 50));
        for (int i = 0; i < 120; ++i)
            follower.update();
        EXPECT_NEAR(camera->object().position().x, cameraX, 0.01f);
        EXPECT_EQ(camera->object().position().y, 0);
    }
}

TEST_F(MotionTest, CameraWidensOnlyOnNarrowScreens)
{
    // 960 x 720 is 4:3, three quarters as wide as 16:9, so 6 / 0.75 = 8 keeps the same width in
    // view. The wider screen keeps its size.
    for (const auto& [width, size] : {std::pair(960.f, 8.f), {1680, 6}}) {
        app().setScreenSize({width, 720});
        const Ref<Object> scene = spawn(R"({"Camera": {"size": 6},
            "AutoOrthographicSizeMatch": {"mainCanvasScaler": "UI"}, "children": {"UI": {"Canvas": {}}}})");
        EXPECT_FLOAT_EQ(scene->get<Camera>()->size(), size);
    }
}

// Opens the protected parts of the line, so that a test can build it from chosen points and read
// what is drawn.
struct Rope : VerletLine {
    using VerletLine::buildVerlet;
    const std::vector<Vec3>& points() const { return m_lineRenderer->points(); }
};

class RopeTest : public KLibTest {
protected:
    Rope& m_rope = spawn(R"({"LineRenderer": {}})")->add<Rope>();
};

TEST_F(RopeTest, ALinkRelaxesTowardsTheFourthPowerOfItsFirstLength)
{
    const auto a = std::make_shared<VerletParticle>(Vec3(0)), b = std::make_shared<VerletParticle>(Vec3(2, 0, 0));
    // The first length of 2 makes the target 2^4 = 16, which is 14 away. Each end moves outwards
    // by 14 * 0.5 * 0.25 * 0.5 = 0.875.
    DistanceConstraint(a, b, 0.5f).Relax(0.25f, 0.5f);
    EXPECT_THAT((std::array{a->pos.x, b->pos.x}), ElementsAre(-0.875f, 2.875f));
}

TEST_F(RopeTest, GravityAndCarriedMotionAreEachScaledByTheStepOnce)
{
    Verlet verlet;
    verlet.setGravity({0, -4, 0});
    verlet.setFriction(0.5f);
    verlet.particles.push_back(std::make_shared<VerletParticle>(Vec3(0)));
    verlet.ForceUpdate(0.5f);
    verlet.ForceUpdate(0.5f);
    // The first step falls 4 * 0.5 = 2. The second falls 2 again and carries 2 * 0.5 friction *
    // 0.5 step = 0.5, which makes 4.5 in all.
    EXPECT_EQ(verlet.particles[0]->pos.y, -4.5f);
}

TEST_F(RopeTest, AStepIsExactlySixtyPassesOverTheLinksAndThenThePins)
{
    const auto makeRope = [] {
        Verlet rope;
        rope.setGravity(Vec3(0));
        for (int i = 0; i < 8; ++i)
            rope.particles.push_back(std::make_shared<VerletParticle>(Vec3(i * 0.5f, i % 3 * 0.2f, 0)));
        for (int i = 1; i < 8; ++i)
            rope.constraints.push_back(
                std::make_shared<DistanceConstraint>(rope.particles[i - 1], rope.particles[i], 500));
        // Pins come after the links, so each pass ends with the pinned particles back in place.
        for (const int pinned : {0, 5})
            rope.constraints.push_back(std::make_shared<PinConstraint>(rope.particles[pinned]));
        return rope;
    };
    // Built twice and not copied, because copied pointers would share the same particles. There is
    // no gravity or earlier motion, so the passes alone move them.
    Verlet stepped = makeRope(), byHand = makeRope();
    stepped.ForceUpdate(0.02f);
    for (int pass = 0; pass < 60; ++pass)
        for (const auto& constraint : byHand.constraints)
            constraint->Relax(0.02f, 1.f / 60);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(stepped.particles[i]->pos, byHand.particles[i]->pos) << i;
}

TEST_F(RopeTest, SagsBetweenItsPinsUntilOneLetsGo)
{
    m_rope.buildVerlet(5, {0, -2, 0}, 0.9f, {{9, 9, 0}});
    // Building again replaces the earlier rope, which is why three points are expected below.
    m_rope.buildVerlet(5, {0, -2, 0}, 0.9f, {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}});
    // Moving a pinned particle moves its pin along, so the end stays at 3.
    m_rope.end()->pos = {3, 0, 0};
    runFrames();
    for (int i = 0; i < 200; ++i)
        m_rope.update();
    ASSERT_EQ(m_rope.points().size(), 3u);
    EXPECT_EQ(m_rope.points()[2], Vec3(3, 0, 0));
    EXPECT_NEAR(m_rope.points()[1].x, 1.5f, 0.05f);
    EXPECT_LT(m_rope.points()[1].y, -0.05f);

    m_rope.remove(m_rope.end());
    for (int i = 0; i < 600; ++i)
        m_rope.update();
    EXPECT_NEAR(m_rope.points()[2].x, 0, 0.05f);
}

TEST_F(RopeTest, StaysFiniteThroughSlowFramesAndCoincidentPoints)
{
    // Three points share one place, which gives links of length zero and no direction to push in.
    std::vector<Vec3> points(3, Vec3(0));
    for (int i = 1; i < 20; ++i)
        points.emplace_back(0.01f * static_cast<float>(i), 0, 0);
    m_rope.buildVerlet(500, {0, -2, 0}, 0.9f, points);
    m_rope.end()->pos = {20, -10, 0};
    for (int i = 0; i < 10; ++i) {
        runFrames(1, 5);
        m_rope.update();
    }
    // The ends lie about 22 units apart, so 30 leaves some slack. A NaN fails too, since it
    // compares false with everything.
    for (const Vec3& point : m_rope.points())
        EXPECT_LT(glm::length(point), 30);
}

} // namespace
