/*
 * Checks the scenery that depends on the time of day and the parts that move by themselves. A
 * DayController holds the position in the day, from 0 to 1, and passes it on to lights, materials,
 * lamps and the turning sky when frames run. Positions are written first and take effect on the
 * next frame, so the helper show runs frames of zero length to apply one without advancing it.
 * Clouds, fish flocks, parallax layers and the ambient cycle are tested without a day.
 */
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "game/world/scenery/BgMap.h"
#include "game/world/scenery/Components.h"
#include "game/world/scenery/DayController.h"
#include "tests/support/EngineTest.h"

namespace {

class SceneryTest : public EngineTest {
protected:
    // The components have to be registered before any template can name them.
    SceneryTest() { registerSceneryComponents(); }

    /// A day of 8 seconds whose colours all go from black to one of their own.
    Ref<DayController> spawnDay()
    {
        // With these straight ramps a position is also the share of each colour: at 0.5 the red
        // light has a red of 0.5, and the fog ends at 50.
        return spawn(R"({
            "DayController": {"day": ".", "dirLight": ".", "daySec": 8}, "Light": {},
            "Day": {
                "matSky": "Sky", "matLightRay": "Ray", "matWaterBack": "Back", "matWaterFront": "Front",
                "graDirLight": [[0, "#000000"], [1, "#ff0000"]], "graAmbient": [[0, "#000000"], [1, "#00ff00"]],
                "graSkyTop": [[0, "#000000"], [1, "#0000ff"]], "graSkyBottom": [[0, "#000000"], [1, "#ffff00"]],
                "graWaterFrontBottom": [[0, "#000000"], [1, "#00ffff"]], "curveFogEnd": [[0, 0], [1, 100]]
            }})")
            ->get<DayController>();
    }

    /// Frames that take no time: one for the controller, and one for decorations that came before it.
    void show(DayController& day, float position)
    {
        day.setDayEvaluate(position);
        runFrames(2, 0);
    }
};

TEST_F(SceneryTest, TheDayAdvancesWrapsAndClampsWhatIsWritten)
{
    const Ref<DayController> day = spawnDay();
    struct Case {
        float written, afterOneStep;
    };
    // One step of 0.08 s in a day of 8 s is 0.01. So 0.995 runs past 1 and wraps to 0.005, -3 is
    // clamped to 0 first, and 7 is clamped to 1 and then wraps, both giving 0.01.
    for (const auto [written, afterOneStep] : {Case{0.5f, 0.51f}, {0.995f, 0.005f}, {-3, 0.01f}, {7, 0.01f}}) {
        const float before = day->dayEvaluate();
        day->setDayEvaluate(written);
        // The written position is not visible until a frame has run.
        EXPECT_EQ(day->dayEvaluate(), before);
        runFrames(1, 0.08f);
        EXPECT_NEAR(day->dayEvaluate(), afterOneStep, 1e-5f) << written;
    }
}

TEST_F(SceneryTest, TheDayColoursTheSceneUnlessItIsPaused)
{
    const Ref<DayController> day = spawnDay();
    show(*day, 0.5f);
    day->setPause(true);
    // A paused day neither takes up this position nor moves on during the second that follows, so
    // every value below still belongs to 0.5.
    day->setDayEvaluate(0.9f);
    runSeconds(1);

    EXPECT_EQ(day->dayEvaluate(), 0.5f);
    EXPECT_EQ(day->object().get<Light>()->color(), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(Lighting::current().ambient, (Color{0, 0.5f, 0, 1}));
    EXPECT_EQ(Lighting::current().fogEnd, 50);
    // The upper sky colour goes to _Color2 and the lower one to _Color.
    EXPECT_EQ(Material::named("Sky").color("_Color2"), (Color{0, 0, 0.5f, 1}));
    EXPECT_EQ(Material::named("Sky").color("_Color"), (Color{0.5f, 0.5f, 0, 1}));
    EXPECT_EQ(Material::named("Front").color("_WaterColorGradientEnd"), (Color{0, 0.5f, 0.5f, 1}));
}

TEST_F(SceneryTest, LightsBurnStrictlyWithinTheNight)
{
    const Ref<DayController> day = spawnDay();
    const Ref<Object> port = spawn(R"({
        "HarborMapObject": {"objLight": "Lamp", "nightStartEvaluate": 0.5, "nightEndEvaluate": 0.75,
                            "matWindow": "Window", "windowDefaultColor": "#000000", "windowLightColor": "#ffff00"},
        "ShootingStarMapObject": {"objEffect": "Meteor", "activeStartEvaluate": 0.5, "activeEndEvaluate": 0.75},
        "children": {"Lamp": {}, "Meteor": {}}})");

    // The first case is by day, when nothing has changed yet and the template's lamp must still be put out.
    for (const auto& [position, isNight] : {std::pair{0.25f, false}, {0.5f, false}, {0.6f, true}, {0.75f, false}}) {
        SCOPED_TRACE(position);
        show(*day, position);
        EXPECT_EQ(port->find("Lamp")->isActive(), isNight);
        EXPECT_EQ(port->find("Meteor")->isActive(), isNight);
        EXPECT_EQ(Material::named("Window").color("_Color"), (isNight ? Color{1, 1, 0, 1} : Color::black()));
    }
}

TEST_F(SceneryTest, TheHeavensTurnWithTheDayAndRestWithoutOne)
{
    const char* heavens = R"({
        "Planet": {"matSunGlow": "A", "matSunFlare": "B", "matMoonGlow": "C", "matMoonFlare": "D",
                   "curveSunGlowPower": [[0, 0], [1, 1]], "curveMoonFlarePower": [[0, 0], [1, 2]]},
        "children": {"Sun": {"position": [-5, 0], "LockRotate": {}},
                     "Stars": {"Star": {"partcle": ".", "curveParticle": [[0, 0], [1, 40]]}, "ParticleSystem": {}}}})";
    // Spawned while there is no day, so it has nothing to follow and must stay unturned.
    const Ref<Object> timeless = spawn(heavens);
    runFrames(2);
    EXPECT_EQ(timeless->rotation(), 0);

    const Ref<Object> wheel = spawn(heavens);
    // The wheel exists before the day does, which is why show runs a second frame.
    show(*spawnDay(), 0.25f);
    // A quarter of the day is a quarter turn, which carries the sun from (-5, 0) to (0, 5).
    // LockRotate keeps the sun itself upright meanwhile.
    EXPECT_NEAR(wheel->find("Sun")->position().y, 5, 1e-4f);
    EXPECT_NEAR(wheel->find("Sun")->right().x, 1, 1e-4f);
    // The curves end at 1, 2 and 40, so a quarter of the way gives 0.25, 0.5 and 10.
    EXPECT_EQ(Material::named("A").number("_Power"), 0.25f);
    EXPECT_EQ(Material::named("D").number("_Power"), 0.5f);
    EXPECT_EQ(wheel->find("Stars")->get<ParticleSystem>()->rate(), 10);
}

TEST_F(SceneryTest, ACloudStartsAgainWhenItHasPassedItsEnd)
{
    // The end lies once to the right and once to the left, as the cloud has to head for it either
    // way.
    for (const float end : {1.f, -1.f}) {
        const Ref<Object> lane = spawn(R"({
            "CloudMapObject": {"moveSpeed": 4, "transformCloud": "Cloud", "transformStart": "A", "transformEnd": "B"},
            "children": {"Cloud": {}, "A": {}, "B": {}}})");
        lane->find("B")->setPosition(Vec2(end, 0));
        runFrames(2, 0.1f);
        // Two steps of 0.1 s at speed 4 make 0.8, still short of the end. The third would reach
        // 1.2, so the cloud is put back at the start.
        EXPECT_NEAR(lane->find("Cloud")->position().x, 0.8f * end, 1e-4f);
        runFrames(1, 0.1f);
        EXPECT_EQ(lane->find("Cloud")->position().x, 0);
    }
}

TEST_F(SceneryTest, AFlockRestsBetweenItsPasses)
{
    const Ref<Skeleton> flock = spawn(R"({
        "FishFlockMapObject": {"delay": 2},
        "Skeleton": {"play": "pass", "clips": {"pass": {"tracks": {".x": [[0, 0], [1, 5]]}}}}})")
                                    ->get<Skeleton>();
    runSeconds(0.5f);
    // The clip lasts 1 s and the rest 2 s, so the flock starts at 0, 3 and 6 s. The checks fall at
    // 0.5, 1.5, 2.5 s and so on, well away from the changes.
    for (const bool isPlaying : {true, false, false, true, false, false, true}) {
        EXPECT_EQ(flock->isPlaying(), isPlaying);
        runSeconds(1);
    }
}

TEST_F(SceneryTest, LayersFollowTheirShareOfTheCamerasWaySinceTheSetUp)
{
    const Ref<Object> camera = spawn(R"({"position": [10, 2, -10], "Camera": {}})");
    const Ref<Object> root = spawn(R"({"BgMap": {}, "children": {
        "Hills": {"position": [1, 1, 70], "ParallaxObject": {"speedX": 0.5, "speedY": 0}},
        "Sky": {"children": {"Sun": {"ParallaxObject": {}}}},
        "Gone": {"ParallaxObject": {}}}})");
    const Ref<BgMap> background = root->get<BgMap>();
    // The camera's position at this moment, (10, 2), is the origin from which its way is measured.
    background->initialize();
    // A layer that disappears after the set-up must not upset the update.
    root->find("Gone")->destroy();

    camera->setPosition(Vec2(18, -4));
    background->update();
    // The camera has moved by (8, -6). The hills follow half of that sideways and nothing upwards,
    // so they go from x = 1 to 5. The sun sets no speeds and follows in full, although it is
    // nested deeper.
    EXPECT_EQ(root->find("Hills")->position(), Vec3(5, 1, 70));
    EXPECT_EQ(root->find("Sun")->position(), Vec3(8, -6, 0));

    // Disposing of the background destroys its object, which empties the reference.
    background->Dispose();
    EXPECT_FALSE(root);
}

TEST_F(SceneryTest, TheAmbientCycleRunsByItselfAndRestsBeforeItRepeats)
{
    const Ref<Object> sky = spawn(R"({
        "AmbientController": {"speed": 5, "skyPlane": "Plane", "rotationCurve": [[0, 0], [1, 80]],
                              "sunFlarePower": [[0, "#ffffff00"], [1, "#ffffff"]], "topSky": "#ff0000"},
        "GradientBand": {"material": "Sky"},
        "children": {"Plane": {"children": {"Sun": {"children": {"Flare": {"Glow": {"material": "Sun"}}}},
                                            "Moon": {"children": {"Flare": {"Glow": {"material": "Moon"}}}}}}}})");
    // Speed 5 over 0.1 s is half a cycle per frame. The second frame reaches the end, the third
    // rests there and the fourth is half-way through the next cycle, so the angles are -40, -80,
    // -80 and -40.
    for (const float share : {0.5f, 1.f, 1.f, 0.5f}) {
        runFrames(1, 0.1f);
        EXPECT_NEAR(sky->find("Plane")->localRotation(), -80 * share, 1e-3f);
        // The flare's colour stays white while its alpha rises from 0 to 1, so the power comes
        // from the alpha.
        EXPECT_NEAR(Material::named("Sun").number("_Power"), share, 1e-5f);
    }
    EXPECT_EQ(Material::named("Sky").color("_TopColor"), (Color{1, 0, 0, 1}));
}

} // namespace
