/*
 * Checks the change from one scene to another, with and without a loading panel. Cove, Curtain and
 * the loading steps write lines to the Story singleton, so the order of starting, disposing,
 * progress and hiding can be compared as one list. A Cove makes itself the current scene in
 * initialize, and can be told by its template to throw there and in Dispose. SceneTest defines the
 * scenes and loads Boot, so each test begins with a running scene.
 */
#include "klib/core/scene/SceneManager.h"
#include "klib/core/scene/UILoading.h"
#include "tests/klib/KLibTest.h"

using namespace KLib;
using namespace KLib::Loading;
using testing::ElementsAre;

namespace {

class Scenes : public SceneManager<Scenes> {};

struct Story : NonMonoSingleton<Story> {
    static void tell(std::string line) { instance().lines.push_back(std::move(line)); }

    std::vector<std::string> lines;
};

struct Cove : Scene {
    void describe(Fields& fields) override { fields("isFaulty", isFaulty); }

    void initialize() override
    {
        // Comes before act, which may throw: a scene that fails to start is then already current
        // and can still be found and left.
        Scenes::instance().setCurrentScene(this);
        act("start");
    }
    void update() override { ++updates; }
    void Dispose(bool) override { act("dispose"); }

    void act(std::string_view step) const
    {
        // The line is written before the throw, so a faulty step leaves its trace too.
        Story::tell(format("{0} {1}", step, Stage::current().sceneName()));
        if (isFaulty)
            throw std::runtime_error(format("{0} failed", step));
    }

    bool isFaulty = false;
    int updates = 0;
};

struct Curtain : UILoading {
    Routine coShow() override
    {
        // The wait holds the loading steps back for a while, which gives a test time to add
        // another one after start.
        co_await waitSeconds(0.2f);
        Story::tell("shown");
    }
    Routine coHide() override
    {
        Story::tell("hidden");
        // Makes this a coroutine although it waits for nothing.
        co_return;
    }
    void setProgress(float progress) override { Story::tell(format("progress {0}", progress)); }
};

struct Voyage : LoadingContainer {
    // The panel is kept here as well, so that a test can watch for its destruction.
    Ref<UILoading> loadLoadingUI() override { return panel = Object::create("Curtain").add<Curtain>(); }

    Ref<UILoading> panel;
};

struct SailTo : LoadingItemLoadScene {
    using LoadingItemLoadScene::LoadingItemLoadScene;
    void run(ProgressCallback callback) override
    {
        // The step hands its callback on to the scene manager, which reports the progress of the
        // load through it.
        Scenes::instance().asyncLoadScene(sceneName(), callback, loadSceneData());
    }
};

class SceneTest : public KLibTest {
protected:
    SceneTest()
    {
        registerComponent<Cove>("TestCove");
        // The overlay carries DontDestroyObject, so it stays when Boot is unloaded, and the
        // LoadingCanvas tag marks it as the place for a panel.
        Template::define("Scenes/Boot", R"({"TestCove": {}, "children": {
            "Overlay": {"tag": "LoadingCanvas", "Canvas": {}, "DontDestroyObject": {}}}})");
        Template::define("Scenes/Bay", R"({"TestCove": {}})");
        Template::define("Scenes/Wreck", R"({"TestCove": {"isFaulty": true}})");
        stage().loadScene("Boot");
        runFrames(2);
    }

    Scenes& scenes() { return Scenes::instance(); }
};

TEST_F(SceneTest, SwitchesBehindAPanelThatOutlivesTheOldScene)
{
    EXPECT_TRUE(scenes().isCurrentScene("Boot"));
    auto voyage = std::make_shared<Voyage>();
    voyage->add(std::make_shared<SailTo>("Bay", std::make_shared<LoadSceneData>()));
    voyage->start();
    // Added after start, while the panel is still being shown, and still run in its turn.
    voyage->add(std::make_shared<LoadingItemAction>([] { Story::tell("late step"); }));
    // Drops the test's own pointer in the middle of the loading, so the container has to stay
    // alive by itself until the panel is gone.
    const Ref<UILoading> panel = std::exchange(voyage, nullptr)->panel;

    ASSERT_TRUE(runUntil([&] { return !panel; }));
    // Boot is disposed only after "shown", so the change happens out of sight. Each of the two
    // steps ends with its own "progress 1".
    EXPECT_THAT(Story::instance().lines, ElementsAre("start Boot", "shown", "dispose Boot", "progress 0", "start Bay",
                                                     "progress 1", "late step", "progress 1", "hidden"));
    EXPECT_EQ(scenes().prevSceneName(), "Boot");
    EXPECT_TRUE(scenes().getCurrentScene<Cove>());
}

TEST_F(SceneTest, TheNewNameCountsAtOnceAndTheOldSceneStopsUpdating)
{
    const Ref<Cove> boot = scenes().getCurrentScene<Cove>();
    const int updates = boot->updates;
    int lastSeen = 0;
    // Boot is gone after the frame, so its counter is noted at each draw while it still exists.
    stage().on(Phase::Draw).connect(boot, [&] { lastSeen = boot->updates; });
    const auto data = std::make_shared<LoadSceneData>();
    data->isUnloadUnusedAssets = false;
    scenes().loadScene("Bay", data);
    EXPECT_TRUE(scenes().isCurrentScene("Bay"));
    // The name changes at once, but Bay's scene object does not exist until the load has run.
    EXPECT_FALSE(scenes().getCurrentScene());
    runFrames();
    EXPECT_FALSE(boot);
    // An update of Boot after the call to loadScene would make the last drawn count larger than
    // the one taken before.
    EXPECT_EQ(lastSeen, updates);
    EXPECT_EQ(scenes().loadData(), data);
}

TEST_F(SceneTest, ASceneThatThrowsStillRunsAndCanBeLeft)
{
    scenes().loadScene("Wreck", std::make_shared<LoadSceneData>());
    runFrames(5);
    EXPECT_TRUE(takeError("start failed"));
    // The exception from initialize is logged and does not keep the component from being updated.
    EXPECT_GT(scenes().getCurrentScene<Cove>()->updates, 1);
    scenes().loadScene("Bay", std::make_shared<LoadSceneData>());
    runFrames(3);
    // Dispose throws as well, and the next scene is loaded all the same.
    EXPECT_TRUE(takeError("dispose failed"));
    EXPECT_EQ(stage().sceneName(), "Bay");
}

TEST_F(SceneTest, WithoutAPanelEveryStepRunsAtOnce)
{
    int steps = 0;
    const auto container = std::make_shared<LoadingContainer>();
    for (int i = 0; i < 2; ++i)
        container->add(std::make_shared<LoadingItemAction>([&] { ++steps; }));
    container->start();
    // No frame has run since start, so both steps ran inside it.
    EXPECT_EQ(steps, 2);
}

} // namespace
