/*
 * Spawns objects from JSON templates, lets frames pass and checks the captured world, or the
 * counts and events of particles and culling. Most shots are read through pixelAt() in world
 * units, others by pixel where an exact row or column matters. Lighting, materials and the time
 * scale are shared state that tests change before they shoot. Frames last a sixtieth of a second,
 * and the expected positions and counts are worked out from that.
 */
#include "engine/graphics/CullingGroup.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/graphics/renderers/SpriteRenderer.h"
#include "tests/engine/graphics/PictureTest.h"

namespace engine {
namespace {

class WorldDrawingTest : public PictureTest {
protected:
    /// Spawns a template and gives each of its sprite renderers a white square of one unit.
    Ref<Object> spawnSquares(std::string_view json)
    {
        // The sprites are set after spawning, so templates need no picture of their own. At 100
        // pixels to a unit, the painted picture is one unit wide before scaling.
        const Ref<Object> root = spawn(json);
        for (const auto& renderer : root->getAllInChildren<SpriteRenderer>())
            renderer->setSprite(Sprite::fromPicture(paint(100, 100, [](int, int) { return 0xffffffff; })));
        return root;
    }
};

TEST_F(WorldDrawingTest, NearCoversFarAndTheTreeDecidesAmongEquals)
{
    // Near comes before Far in the tree, so drawing in tree order alone would show green; the
    // smaller z has to win. Parent and Child share a z, and there the child, being later, covers
    // its parent.
    const Ref<Object> root = spawnSquares(R"({"children": {
        "Near": {"position": [-2, 0, -1], "SpriteRenderer": {"color": "#ff0000"}},
        "Far": {"position": [-2, 0, 1], "SpriteRenderer": {"color": "#00ff00"}},
        "Parent": {"position": [2, 0], "SpriteRenderer": {"color": "#00ff00"},
                   "children": {"Child": {"SpriteRenderer": {"color": "#0000ff"}}}},
        "Off": {"position": [0, 2], "SpriteRenderer": {"enabled": false}},
        "Group": {"position": [0, -2], "RenderGroup": {"alpha": 0.5},
                  "children": {"Inner": {"SpriteRenderer": {}, "RenderGroup": {"alpha": 0.5}}}}}})");
    // Switching a renderer off and on must not move it to the end of the order, where it would
    // cover its child.
    root->find("Parent")->get<SpriteRenderer>()->setEnabled(false);
    root->find("Parent")->get<SpriteRenderer>()->setEnabled(true);
    shoot();
    EXPECT_THAT(pixelAt(-2, 0), isNear(255, 0, 0));
    EXPECT_THAT(pixelAt(2, 0), isNear(0, 0, 255));
    EXPECT_THAT(pixelAt(0, 2), isNear(0, 0, 0));
    // Nested group alphas multiply: 0.5 * 0.5 * 255 = 64.
    EXPECT_THAT(pixelAt(0, -2), isNear(64, 64, 64));
}

TEST_F(WorldDrawingTest, LightFogAndMaterialsTintUntilTheSceneEnds)
{
    spawnSquares(R"({"Light": {"color": "#400000"}, "children": {
        "Lit": {"position": [-3, 0], "SpriteRenderer": {}},
        "Unlit": {"position": [-1, 0], "SpriteRenderer": {"lit": false}},
        "Foggy": {"position": [1, 0, 10], "SpriteRenderer": {"lit": false}},
        "Lamp": {"position": [3, 0], "SpriteRenderer": {"lit": false, "material": {"name": "Lamp", "_Color": "#00ff00"}}}}})");
    // Ambient and light add up: red gets 0.5 + 64/255 = 0.75, which is 191, while green and blue
    // stay at 128.
    Lighting::current().ambient = {0.5f, 0.5f, 0.5f, 1};
    Lighting::current().fogColor = {0, 0, 1, 1};
    // At z 10 of 20 the fog is half mixed in, turning white into (128, 128, 255).
    Lighting::current().fogEnd = 20;
    // Set after the spawn, so renderers must follow later changes to the material they name. Half
    // power turns its green into 128.
    Material::named("Lamp").setNumber("_Power", 0.5f);
    shoot();
    EXPECT_THAT(pixelAt(-3, 0), isNear(191, 128, 128));
    EXPECT_THAT(pixelAt(-1, 0), isNear(255, 255, 255));
    EXPECT_THAT(pixelAt(1, 0), isNear(128, 128, 255));
    EXPECT_THAT(pixelAt(3, 0), isNear(0, 128, 0));

    Template::define("Scenes/Empty", "{}");
    stage().loadScene("Empty");
    // The load is carried out at the end of a frame, so the light and the ambient colour are reset
    // only after this.
    runFrames();
    EXPECT_EQ(Lighting::current().lightTint(), Color::white());
}

TEST_F(WorldDrawingTest, EndlessThingsFillAnyViewWithoutSeams)
{
    spawnSquares(R"({"children": {
        "Sky": {"position": [0, 0, 9], "GradientBand": {"material": "Sky", "openTop": true,
                "stops": [{"y": 1, "property": "_Color"}, {"y": 3, "property": "_Color2"}]}},
        "Ridge": {"SpriteRenderer": {"endless": true, "color": "#ffffff80"}},
        "Floor": {"Terrain": {"points": [[0, -4], [5, -3]], "fill": "#00ff00"}}}})");
    Material::named("Sky").setColor("_Color", {1, 0, 0, 1});
    Material::named("Sky").setColor("_Color2", {0, 0, 1, 1});
    // The view is far from the origin and about 20 units wide, while the floor's points span 5 and
    // the ridge's square 1. Both must repeat to fill it, and the odd numbers put their joints
    // between pixels.
    m_camera->object().setPosition(Vec2(731.37f, 0));
    m_camera->setSize(4.3f);
    app().setScreenSize({233, 100});
    shoot();
    for (int x = 0; x < 233; ++x) {
        ASSERT_THAT(pixel(x, 99), isNear(0, 0, 255)) << x;
        // Row 73 is at world y 2.02, about halfway between the stops at 1 and 3, so red and blue
        // are nearly equal.
        ASSERT_THAT(pixel(x, 73), isNear(126, 0, 129, 8)) << x;
        // The ridge is half transparent over black. Overlapping copies would be brighter than 128
        // and a gap darker.
        ASSERT_THAT(pixel(x, 50), isNear(128, 128, 128)) << x;
        // World y is -2.54 here, above the floor's highest point at -3 and below the ridge.
        ASSERT_THAT(pixel(x, 20), isNear(0, 0, 0)) << x;
        ASSERT_THAT(pixel(x, 0), isNear(0, 255, 0)) << x;
    }
}

TEST_F(WorldDrawingTest, ASwimmersTailMovesWhileItsMouthStays)
{
    spawnSquares(R"({"scale": [8, 1], "SpriteRenderer": {"bend": "tail"}})");
    // Sets keep each colour once, in ascending order, so black comes before white. A mouth that
    // moved out of its pixel would add a second entry.
    std::set<std::vector<int>> mouths, tails;
    for (int i = 0; i < 8; ++i) {
        runFrames(3);
        shoot();
        mouths.insert(pixelAt(3.85f, 0.35f));
        // Near the left end of the eight units, on the middle line. Seeing both colours means the
        // tail swings far enough to uncover this pixel.
        tails.insert(pixelAt(-3.75f, 0));
    }
    EXPECT_THAT(mouths, testing::ElementsAre(isNear(255, 255, 255)));
    EXPECT_THAT(tails, testing::ElementsAre(isNear(0, 0, 0), isNear(255, 255, 255)));
}

TEST_F(WorldDrawingTest, BlurSoftensTheWorldButNotWhatIsDrawnOverIt)
{
    app().setScreenSize({720, 720});
    spawn(R"({"GradientBand": {"stops": [{"y": 0}, {"y": 9}]}})");
    Display::current().drawOverlay.connect(m_camera, [](Painter& painter) {
        painter.drawSprite({}, {}, {0, 0, 9, 9});
    });
    CameraBlur& blur = m_camera->object().add<CameraBlur>();
    shoot();
    // The band's sharp edge is at row 360. Four rows below it would be black without blur; the
    // wide slack leaves room for the exact shape of the blur.
    EXPECT_THAT(pixel(360, 356), isNear(80, 80, 80, 45));
    // The corner must stay white, so the blur may not mix in darkness from beyond the screen.
    EXPECT_THAT(pixel(719, 719), isNear(255, 255, 255));
    EXPECT_THAT(pixel(8, 8), isNear(255, 255, 255));
    // The overlay's square ends sharply between pixels 8 and 9, as it is drawn after the blur.
    EXPECT_THAT(pixel(9, 9), isNear(0, 0, 0));
    blur.setEnabled(false);
    shoot();
    EXPECT_THAT(pixel(360, 359), isNear(0, 0, 0));
}

TEST_F(WorldDrawingTest, AStillWorldIsBlurredOnceAndAgainWhenItChanges)
{
    const auto band = spawn(R"({"GradientBand": {"stops": [{"y": 0}, {"y": 9}]}})")->get<Renderer>();
    m_camera->object().add<CameraBlur>();
    // Stopped time keeps the world still between the first two shots.
    Time::setScale(0);
    shoot();
    shoot();
    // The second shot reuses the blurred picture and needs one call to show it.
    EXPECT_EQ(Display::current().drawCalls(), 1);
    EXPECT_THAT(pixel(50, 90), isNear(255, 255, 255));
    // A changed colour must discard the kept picture even though time stands still.
    band->setColor({1, 0, 0, 1});
    shoot();
    EXPECT_THAT(pixel(50, 90), isNear(255, 0, 0));
}

TEST_F(WorldDrawingTest, ABurstStartsWhereTheEffectIsPutAndFliesOnItsOwn)
{
    const Ref<Object> effect = spawn(R"({"ParticleSystem": {"loop": false, "duration": 0.1, "bursts": [{"count": 3}],
        "lifetime": 2, "speed": 2, "direction": 0, "gravity": [0, -4], "size": 1}})");
    const auto particles = effect->get<ParticleSystem>();
    // Moved before the first frame, so the burst must start here and not at the place of spawning.
    effect->setPosition(Vec2(-1, 3));
    runFrames();
    // Particles already in flight must ignore this. After one second they are at x = -1 + 2 * 1 =
    // 1 and y = 3 - 4 / 2 = 1.
    effect->setPosition(Vec2(-4, -4));
    runFrames(59);
    shoot();
    EXPECT_THAT(pixelAt(1, 1), isNear(255, 255, 255));
    EXPECT_EQ(particles->particleCount(), 3);
    // Now 2.1 seconds old, the particles have outlived their two seconds, and without a loop the
    // system stops.
    runSeconds(1.1f);
    EXPECT_FALSE(particles->isPlaying());

    effect->setActive(false);
    // Activating the object again plays the effect from its start, burst included.
    effect->setActive(true);
    runFrames();
    EXPECT_EQ(particles->particleCount(), 3);
}

TEST_F(WorldDrawingTest, EmissionFollowsTheRateAndTheGamesTime)
{
    const auto stream =
        spawn(R"({"ParticleSystem": {"rate": 20, "lifetime": 5, "prewarm": true}})")->get<ParticleSystem>();
    const auto real =
        spawn(R"({"ParticleSystem": {"rate": 200, "lifetime": 5, "unscaled": true, "maxParticles": 250}})")
            ->get<ParticleSystem>();
    runFrames();
    // Prewarming fills the stream as if it had run before: 20 a second * 5 seconds = 100.
    EXPECT_NEAR(stream->particleCount(), 100, 1);
    stream->setRate(0);
    Time::setScale(0);
    runSeconds(1);
    EXPECT_NEAR(stream->particleCount(), 100, 1);
    // Unscaled emission ran for one frame and one second: 61 / 60 * 200 = 203.
    EXPECT_NEAR(real->particleCount(), 203, 4);
    Time::setScale(1);
    runSeconds(2);
    // With the rate at 0, two seconds of game time remove two fifths of the hundred. The stopped
    // second before must not count.
    EXPECT_NEAR(stream->particleCount(), 60, 2);
    // Rate and lifetime would allow 1000, so the maximum of 250 decides.
    EXPECT_EQ(real->particleCount(), 250);
}

TEST_F(WorldDrawingTest, ATrailCoversOnlyTheRecentWay)
{
    const Ref<Object> comet = spawn(R"({"TrailRenderer": {"lifetime": 0.5, "startWidth": 0.5, "endWidth": 0.5}})");
    for (int frame = 0; frame <= 60; ++frame) {
        // The float divisor keeps fractions. The comet covers 8 units in a second, so a trail of
        // half a second reaches back 4 units, from x 4 to 0.
        comet->setPosition(Vec2(-4 + frame * 8 / 60.f, 0));
        runFrames();
    }
    shoot();
    EXPECT_THAT(pixelAt(0.5f, 0), isNear(255, 255, 255));
    EXPECT_THAT(pixelAt(-0.5f, 0), isNear(0, 0, 0));
    // The comet stands still here, yet the trail must go on ageing until it is gone.
    runSeconds(0.6f);
    shoot();
    EXPECT_THAT(pixelAt(3.5f, 0), isNear(0, 0, 0));
}

TEST_F(WorldDrawingTest, CullingReportsOnlyChangesAndMayEndInItsOwnEvent)
{
    using Change = std::pair<int, bool>;
    // The camera sees x from -5 to 5. The first sphere reaches from 4 to 8 and overlaps the view;
    // the second starts at 18 and does not, so it reports nothing at first.
    auto group = std::make_unique<CullingGroup>(m_camera, std::vector<BoundingSphere>{{{6, 0}, 2}, {{20, 0}, 2}});
    std::vector<Change> changes;
    group->stateChanged.connect(m_camera, [&](int index, bool visible) { changes.emplace_back(index, visible); });
    runFrames(3);
    // The view now spans 11 to 21: the first sphere leaves, the second enters, and the extra
    // frames must not repeat either.
    m_camera->object().setPosition(Vec2(16, 0));
    runFrames(3);
    EXPECT_THAT(changes, testing::ElementsAre(Change{0, true}, Change{0, false}, Change{1, true}));

    // Connected after the recorder, this destroys the group while it is reporting. Sphere 0 gives
    // the fourth change; sphere 1, which also changes, must not be touched any more.
    group->stateChanged.connect(m_camera, [&](int, bool) { group.reset(); });
    group->moveSphere(0, {16, 0});
    group->moveSphere(1, {16, 50});
    runFrames(2);
    EXPECT_EQ(changes.size(), 4u);
}

} // namespace
} // namespace engine
