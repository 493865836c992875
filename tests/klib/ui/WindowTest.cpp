/*
 * Runs the window manager against small JSON templates on a test canvas and checks which windows
 * exist, which are visible and when their callbacks run. The fixture defines the templates and
 * points the shared manager at the canvas; tests then open windows through it and close them by
 * call or by a simulated tap. What is visible is read from the canvas children, while the stack is
 * read from the manager, so a hidden window counts in the second and not in the first. The last
 * tests cover the scene's touch block, panel fades and the coordinate helpers.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Touch.h"
#include "klib/ui/base/CanvasUIHelper.h"
#include "klib/ui/base/UIPanel.h"
#include "klib/ui/base/UIScene.h"
#include "klib/ui/window/UIManager.h"
#include "klib/ui/window/UIMessageBox.h"
#include "klib/ui/window/UIWindowQueue.h"
#include "klib/ui/window/WindowEffects.h"
#include "tests/klib/KLibTest.h"

using namespace KLib;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Windows : public UIManager<Windows> {};

class WindowTest : public KLibTest {
protected:
    using Setup = std::function<void(UIWindowCreateData&)>;

    // The canvas has to exist before initialize, which looks it up by its tag. The three templates
    // are alike, so a test can tell windows apart by name alone.
    WindowTest()
    {
        for (const char* path : {"Test/A", "Test/B", "Test/C"})
            Template::define(path, R"({"UIWindow": {}, "CanvasGroup": {}, "children": {
                "Close": {"Widget": {"size": [80, 80]}, "Button": {"onClick": "onClose"}}}})");
        canvas();
        m_ui.initialize("RootCanvas");
    }

    // Leaving setUp out opens the window with default data. The returned Ref turns false once the
    // window is destroyed, which is how the tests detect a real close as opposed to a hidden
    // window.
    Ref<UIWindow> open(const std::string& name, const Setup& setUp = {})
    {
        const auto data = std::make_shared<UIWindowCreateData>();
        invokeIfSet(setUp, *data);
        return m_ui.openWindow("Test/" + name, data);
    }

    /// In drawing order.
    std::vector<std::string> showing()
    {
        std::vector<std::string> names;
        for (const Ref<Object>& window : canvas()->children())
            if (window->isActive())
                names.push_back(window->name());
        return names;
    }

    static void remembered(UIWindowCreateData& data) { data.isAlwaysOnMemory = true; }

    Windows& m_ui = Windows::instance();
};

TEST_F(WindowTest, StacksHidesAndShowsAgain)
{
    const Ref<UIWindow> a = open("A"), b = open("B");
    // B hid A when it opened, but C is told to leave the window below it alone. So three windows
    // are on the stack and two are visible.
    const Ref<UIWindow> c = open("C", [](auto& data) { data.lastWindowDeactive = false; });
    EXPECT_THAT(showing(), ElementsAre("B", "C"));
    EXPECT_EQ(m_ui.windowCount(), 3);
    EXPECT_EQ(c->object().get<Widget>()->size(), Vec2(1280, 720));

    // B closes from the middle of the stack. A must stay hidden because C is still on top, and it
    // returns only when C closes as well.
    b->onClose();
    EXPECT_THAT(showing(), ElementsAre("C"));
    tapOn(c->object().find("Close"));
    EXPECT_FALSE(c);
    EXPECT_THAT(showing(), ElementsAre("A"));
    EXPECT_EQ(m_ui.getLastWindow(), a);
}

TEST_F(WindowTest, OpenedTwiceItMustBeClosedTwiceUnlessForced)
{
    const Ref<UIWindow> a = open("A");
    // A second open of the same name hands back the existing window and counts the request, so the
    // first close uses up one request and the second destroys the window.
    EXPECT_EQ(open("A"), a);
    m_ui.closeLastWindow();
    EXPECT_THAT(showing(), ElementsAre("A"));
    m_ui.closeLastWindow();
    EXPECT_FALSE(a);

    // Forced windows are separate instances with numbered names. After the first is closed, the
    // next one becomes A_2: the numbering goes on and does not collide with A_1, which is still
    // open.
    const Setup forced = [](auto& data) { data.forceInstantiate = true; };
    const Ref<UIWindow> first = open("A", forced);
    open("A", forced);
    first->onClose();
    open("A", forced);
    EXPECT_THAT(m_ui.navigation(), ElementsAre("A_1", "A_2"));
}

TEST_F(WindowTest, CallbacksMayCloseAndOpenWindows)
{
    open("A");
    // Declared before the open because the dispose callback captures it by reference and closes
    // the same window again from inside its own close.
    Ref<UIWindow> b;
    std::string story;
    b = open("B", [&](auto& data) {
        data.disposeCallback = [&] {
            story += "disposed;";
            b->onClose();
            open("C");
        };
    });
    // The order is: dispose callback, which opens C, then this callback, which finds C on show,
    // closes it and opens a new B. The nested close of B adds no second "disposed;" to the story.
    b->onClose([&] {
        story += format("last, on {0};", showing().at(0));
        m_ui.closeLastWindow();
        open("B");
    });
    EXPECT_EQ(story, "disposed;last, on C;");
    EXPECT_THAT(m_ui.navigation(), ElementsAre("A", "B"));
    EXPECT_THAT(showing(), ElementsAre("B"));

    // This dispose callback opens another window while the manager is being disposed. That window
    // must not survive either, hence the check for an empty canvas as well as an empty stack.
    open("C",
         [&](auto& data) { data.disposeCallback = [&] { open("A", [](auto& d) { d.forceInstantiate = true; }); }; });
    m_ui.Dispose();
    EXPECT_EQ(canvas()->childCount(), 0);
    EXPECT_THAT(m_ui.navigation(), IsEmpty());
}

TEST_F(WindowTest, AFailedOpenLeavesTheStackAsItWas)
{
    Template::define("Test/Bare", "{}");
    open("A");
    // Three ways to fail: no such template, a template without a window component, and a window of
    // another type than the one asked for. In none of them may A be hidden or an entry be left on
    // the stack.
    EXPECT_FALSE(open("Missing", remembered));
    EXPECT_TRUE(takeError("Test/Missing is not found"));
    EXPECT_FALSE(open("Bare"));
    EXPECT_FALSE(m_ui.openWindow<UIMessageBox>("Test/A"));
    EXPECT_EQ(takeErrors().size(), 2u);
    EXPECT_THAT(m_ui.navigation(), ElementsAre("A"));
    EXPECT_THAT(showing(), ElementsAre("A"));
}

TEST_F(WindowTest, ARememberedWindowComesBackOnTopUntilTheManagerIsDisposed)
{
    // Closing a remembered window just hides it, so the next open returns the same object. It must
    // also move in front of B, which was created later and stays visible because it is flagged as
    // active throughout.
    const Ref<UIWindow> a = open("A", remembered);
    a->onClose();
    EXPECT_THAT(showing(), IsEmpty());
    open("B", [](auto& data) { data.isAlwaysActive = true; });
    EXPECT_EQ(open("A", remembered), a);
    EXPECT_THAT(showing(), ElementsAre("B", "A"));
    m_ui.Dispose();
    EXPECT_FALSE(a);
    EXPECT_TRUE(open("A", remembered));
}

TEST_F(WindowTest, ADelayedCloseWaitsOnceOrIsHurriedByTheNextWindow)
{
    int closed = 0;
    open("A");
    Ref<UIWindow> b = open("B");
    b->onClose([&] { ++closed; }, 0.5f);
    // A close is already pending, so this one is dropped along with its callback. At 0.4 s the
    // window still exists although 0.1 s has long passed, and at 0.6 s the count is 1, not 10 or
    // 11.
    b->onClose([&] { closed += 10; }, 0.1f);
    runSeconds(0.4f);
    EXPECT_TRUE(b);
    runSeconds(0.2f);
    EXPECT_EQ(closed, 1);

    b = open("B");
    // Opening C completes the pending close at once instead of waiting out the half second.
    b->onClose(0.5f);
    open("C");
    EXPECT_FALSE(b);
    EXPECT_THAT(showing(), ElementsAre("C"));
}

TEST_F(WindowTest, DisposingDuringADelayedCloseCancelsIt)
{
    int disposals = 0;
    const Ref<UIWindow> a = open("A", [&](auto& data) {
        remembered(data);
        data.disposeCallback = [&] { ++disposals; };
    });
    // The window is remembered, so the same object is reused afterwards. The full second run later
    // outlasts this 0.5 s delay: a close still pending would hide the reopened window and fail the
    // last check.
    a->onClose(0.5f);
    m_ui.closeAllWindow();
    EXPECT_THAT(showing(), IsEmpty());
    open("A", remembered);
    runSeconds(1);
    EXPECT_EQ(disposals, 1);
    EXPECT_THAT(showing(), ElementsAre("A"));
}

TEST_F(WindowTest, AWindowDestroyedElsewhereLeavesTheStack)
{
    open("A");
    // The object is destroyed without going through onClose. The manager must drop its entry, so
    // that closing C brings back A and does not stumble over the dead B.
    open("B")->object().destroy();
    EXPECT_EQ(m_ui.windowCount(), 1);
    open("C")->onClose();
    EXPECT_THAT(showing(), ElementsAre("A"));
}

TEST_F(WindowTest, AQueueShowsOneWindowAtATime)
{
    // Maps queue ids to windows: 1 is A, any other id is B. Opening takes the template path with
    // its "Test/" prefix, while the existence check takes the bare window name.
    struct Queue : UIWindowQueue {
        static std::string nameOf(int id) { return id == 1 ? "A" : "B"; }
        void openWindow(QueueData entry) override
        {
            Windows::instance().openWindow("Test/" + nameOf(entry.resourceId));
        }
        bool existWindow(int id) override { return Windows::instance().existWindow(nameOf(id)); }
    };
    m_ui.createWindowQueue<Queue>();
    m_ui.enqueueWindow(1, nullptr);
    m_ui.enqueueWindow(2, nullptr);
    runSeconds(0.5f);
    EXPECT_THAT(m_ui.navigation(), ElementsAre("A"));
    m_ui.closeLastWindow();
    runSeconds(0.15f);
    EXPECT_THAT(m_ui.navigation(), ElementsAre("B"));
}

TEST_F(WindowTest, EffectsRunInRealTimeAndCallBackOnce)
{
    const Ref<UIWindow> window = open("A");
    const Ref<CanvasGroup> group = window->object().get<CanvasGroup>();
    const Ref<Object> button = window->object().find("Close");
    window->addEvent("fade", std::make_shared<UIAlphaEvent>(group, 0, 1, 0.5f));
    window->addEvent("open", std::make_shared<UIOpenScaleEvent>(0.25f, 0.25f, 1.25f));
    window->addEvent("close", std::make_shared<UICloseScaleEvent>(0.25f, 0.25f, 1.25f));
    int ends = 0;
    // With game time stopped, progress can come from real time alone.
    Time::setScale(0);
    button->setLocalScale(Vec2(2));
    window->runEvent("fade", button, [&] { ++ends; });
    window->runEvent("open", button, [&] { ++ends; });
    EXPECT_EQ(button->localScale(), Vec2(0));
    // Four frames of 1/16 s make 0.25 s: half of the 0.5 s fade, so alpha is 0.5, and the peak of
    // the opening, 1.25 times the button's own scale of 2, so 2.5. Powers of two keep these values
    // exact enough for equality.
    runFrames(4, 1.f / 16);
    EXPECT_EQ(group->alpha(), 0.5f);
    EXPECT_EQ(button->localScale(), Vec2(2.5f));
    runSeconds(1);
    EXPECT_EQ(button->localScale(), Vec2(2));
    EXPECT_EQ(ends, 2);

    window->setActive(false);
    window->runEvent("close", button, [&] { ++ends; });
    EXPECT_EQ(ends, 3) << "a hidden window skips its effect";
    window->setActive(true);
    window->runEvent("close", button, [&] { window->onClose(); });
    EXPECT_TRUE(runUntil([&] { return !window; }, 1));
}

TEST_F(WindowTest, AMessageBoxAnswersAfterItHasClosedAndNeedsNoOptionalPart)
{
    Template::define("Test/Box", R"({"UIMessageBox": {"ok": "Ok", "cancel": "Cancel", "body": "Body"}, "children": {
        "Body": {"Widget": {"at": [0, 100], "size": [300, 40]}, "Label": {}},
        "Ok": {"Widget": {"at": [-100, 0], "size": [80, 80]}, "Button": {"onClick": "onOk"}},
        "Cancel": {"Widget": {"at": [100, 0], "size": [80, 80]}, "Button": {"onClick": "onCancel"}}}})");
    std::string answer;
    const auto data = std::make_shared<UIMessageBoxCreateData>();
    data->body = "Sell it?";
    data->type = UIMessageBox::eType::OkCancel;
    // The window count is taken inside the callback; 0 shows that the box had left the stack
    // before the answer was given.
    data->okCallback = [&] { answer = format("Ok {0}", m_ui.windowCount()); };
    data->cancelCallback = [&] { answer = format("Cancel {0}", m_ui.windowCount()); };
    for (const std::string button : {"Ok", "Cancel"}) {
        const Ref<UIMessageBox> box = m_ui.openWindow<UIMessageBox>("Test/Box", data);
        // The Ok button in this template has no label, so setting its text must do nothing, and
        // the body stays the one visible text.
        box->setOk("no label here");
        runFrames();
        EXPECT_THAT(visibleTexts(), ElementsAre("Sell it?"));
        tapOn(box->object().find(button));
        EXPECT_EQ(answer, button + " 0");
    }
    data->type = UIMessageBox::eType::OkCenter;
    EXPECT_FALSE(m_ui.openWindow("Test/Box", data)->object().find("Ok")->isActive());
}

TEST_F(WindowTest, MessageBoxesOpenOnTheirOwnCanvas)
{
    const Ref<Object> boxes = spawn(R"({"tag": "BoxCanvas", "Canvas": {}})");
    m_ui.initialize("RootCanvas", "BoxCanvas");
    EXPECT_EQ(open("A", [](auto& data) { data.isMessageBox = true; })->object().parent(), boxes);
    EXPECT_EQ(open("B")->object().parent(), canvas());

    // An empty tag for the message boxes logs two errors, yet the root canvas still works and
    // takes the message box instead.
    m_ui.initialize("RootCanvas", "");
    EXPECT_THAT(
        takeErrors(),
        ElementsAre(testing::StartsWith("Assertion failed: messageBoxCanvasTag is null (klib/ui/window/UIManager.cpp:"),
                    "Failed find tag "));
    EXPECT_EQ(open("C", [](auto& data) { data.isMessageBox = true; })->object().parent(), canvas());
}

TEST_F(WindowTest, TheSceneBlockTakesTouchesFromWhatIsBehindIt)
{
    const Ref<UIScene> scene = spawnUi<UIScene>(R"({"Widget": {"fill": 0}, "UIScene": {"block": "Block"},
        "children": {"Block": {"active": false, "Widget": {"fill": 0}, "Image": {}}}})");
    // The window becomes a child of the scene, so the scene's block can cover it. The same tap is
    // made twice, with the block on and then off.
    const Ref<UIWindow> window = open("A", [&](auto& data) { data.customParent = scene->object(); });
    scene->setActiveBlock(true, 0);
    tapOn(window->object().find("Close"));
    ASSERT_TRUE(window);
    scene->setActiveBlock(false);
    tapOn(window->object().find("Close"));
    EXPECT_FALSE(window);
}

TEST_F(WindowTest, APanelIsActiveThroughoutItsFades)
{
    const Ref<UIPanel> panel = spawnUi<UIPanel>(R"({"active": false, "UIPanel": {}})");
    double alpha = 0;
    const auto apply = [&](double value, bool) { alpha = value; };
    panel->setFadeInOutActive(true, 0, 1, apply);
    runSeconds(0.5f);
    EXPECT_NEAR(alpha, 0.5, 0.02);
    // The fade out starts from 0.5, where the fade in had got to. Of a full fade of 1 s, half a
    // second is left: the panel is still active after 0.4 s and inactive after 0.6 s.
    panel->setFadeInOutActive(false, 0.5f, 1, apply);
    runSeconds(0.4f);
    EXPECT_TRUE(panel->object().isActive());
    runSeconds(0.2f);
    EXPECT_FALSE(panel->object().isActive());
    EXPECT_EQ(alpha, 0);
}

TEST_F(WindowTest, WorldPointsMapOntoTheCanvas)
{
    const Ref<Camera> camera = spawn(R"({"position": [10, 0], "Camera": {"size": 9}})")->get<Camera>();
    const Ref<Widget> rect = canvas()->get<Widget>();
    runFrames();
    // The camera shows 9 units above and below its centre, so 720 pixels over 18 units is 40 per
    // unit. The point lies 8 right of and 9 below the camera: 320 and -360 from the canvas centre.
    EXPECT_LT(glm::distance(CanvasUIHelper::worldToCanvasPosition(camera, rect, {18, -9}), Vec2(320, -360)), 0.01f);
    EXPECT_EQ(CanvasUIHelper::ScreenToCanvasPosition(rect, {1280, 360}), Vec2(640, 0));

    const Ref<Label> label = spawnUi<Label>(R"({"Widget": {"size": [100, 400]}, "Label": {}})");
    // The long text is limited to the label's width of 100, plus the padding of 8. A short text
    // keeps its own smaller width.
    EXPECT_EQ(CanvasUIHelper::getTextPreferredSize(*label, "A text that is wider than its label", {8, 0}).x, 108);
    EXPECT_LT(CanvasUIHelper::getTextPreferredSize(*label, "Hi", {8, 0}).x, 60);
}

} // namespace
