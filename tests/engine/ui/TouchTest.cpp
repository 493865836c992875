/*
 * Checks which control a touch reaches and what becomes of it when that control moves, is covered,
 * is hidden or is destroyed. Taps at known places are compared with click counters, and
 * `reachableControls()` has to agree with what those taps do. The canvas is centred on the screen,
 * so a widget placed at (100, 0) has its middle at (740, 360).
 */
#include "tests/engine/ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TouchTest : public UiTest {
protected:
    static constexpr Vec2 Middle{640, 360};

    // Keeps the order of `reachableControls()`, on which the `ElementsAre` checks rely.
    static std::vector<std::string> reachable()
    {
        std::vector<std::string> names;
        for (const ReachableControl& control : reachableControls())
            names.push_back(control.name);
        return names;
    }
};

TEST_F(TouchTest, AClickNeedsPressAndReleaseOnTheButtonButTheReleaseAlwaysComesBack)
{
    build(
        R"("A": {"Widget": {"size": 100}, "Button": {}}, "B": {"Widget": {"at": [200, 0], "size": 100}, "Button": {}})");
    const int& clicks = count(get<Button>("A").onClick);
    const int& releases = count(get<Button>("A").onRelease);
    const int& otherClicks = count(get<Button>("B").onClick);

    press(Middle);
    moveTo(Middle + Vec2(200, 0));
    release();
    // A spans x 590 to 690 and B 790 to 890. Releasing over B clicks neither of them, yet A is
    // still told of the release.
    EXPECT_EQ(std::tuple(clicks, releases, otherClicks), std::tuple(0, 1, 0));

    // At the very edge, from which the button has drawn back by the time of the release.
    Time::setScale(0);
    // 49 of the half width of 50. With game time stopped, the button's movement has to run on
    // unscaled time.
    press(Middle + Vec2(49, 0));
    runSeconds(0.5f);
    release();
    EXPECT_EQ(clicks, 1);

    // Hidden and shown again, as a recycled cell is, it no longer stands for what was pressed.
    press(Middle);
    object("A").setActive(false);
    object("A").setActive(true);
    release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, WhatLiesAboveDecidesWhoIsTouched)
{
    // The flag says whether a tap on Under gets through the cover. Being visible is not what
    // decides: a plain image lets touches through, while a touch area with alpha 0 stops them. A
    // button that cannot be used stops them too. The mask's inset of 150 on each side leaves x 590
    // to 690 of the cover, so the tap at 740 passes, although Inner is larger.
    const std::pair<const char*, bool> covers[] = {
        {R"("Image": {})", true},
        {R"("Image": {"blocksTouches": true})", false},
        {R"("TouchArea": {}, "CanvasGroup": {"alpha": 0})", false},
        {R"("TouchArea": {}, "CanvasGroup": {"blocksTouches": false})", true},
        {R"("TouchArea": {"enabled": false})", true},
        {R"("TouchArea": {}, "Canvas": {"enabled": false})", true},
        {R"("TouchArea": {}, "Canvas": {"order": -1})", true},
        {R"("TouchArea": {}, "scale": 0)", true},
        {R"("Button": {"interactable": false})", false},
        {R"("Button": {}, "CanvasGroup": {"interactable": false})", false},
        {R"("Mask": {"inset": 150}, "children": {"Inner": {"Widget": {"fill": 0}, "TouchArea": {}}})", true},
    };
    for (const auto& [cover, getsThrough] : covers) {
        SCOPED_TRACE(cover);
        build(std::string(R"("Under": {"Widget": {"at": [100, 0], "size": 50}, "Button": {}},
                             "Cover": {"Widget": {"size": 400}, )") +
              cover + "}");
        const int& clicks = count(get<Button>("Under").onClick);
        tap(Middle + Vec2(100, 0));
        // The flag is compared as a number: one click or none.
        EXPECT_EQ(clicks, getsThrough);
        EXPECT_EQ(reachable(), getsThrough ? std::vector<std::string>{"Under"} : std::vector<std::string>{});
        // `object` searches the newest canvas alone, but one left over from this round would still
        // take part in the next round's touches.
        m_canvas->object().destroy();
    }
}

TEST_F(TouchTest, ANestedCanvasLiftsAButtonOverAnOverlayUntilItIsRemoved)
{
    build(R"("Window": {"extends": "UI/Common/Window"}, "Overlay": {"Widget": {"fill": 0}, "TouchArea": {}})");
    const int& clicks = count(get<Button>("CloseButton").onClick);
    // Taken once, as the button stays in place while its canvas and the overlay come and go.
    const Vec2 place = onScreen("CloseButton").center();
    Canvas& lift = object("CloseButton").add<Canvas>();
    lift.setOrder(1);
    runFrames();
    tap(place);
    EXPECT_EQ(clicks, 1);

    // The button is back beneath the overlay at once, with no frame run in between, so the count
    // stays at 1.
    lift.removeFromObject();
    tap(place);
    EXPECT_EQ(clicks, 1);
    object("Overlay").destroy();
    tap(place);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TouchTest, AHigherCanvasCoversALaterOneUnlessItIsSwitchedOff)
{
    // Spawned first, so order 100 and not its age puts it on top.
    const Ref<Object> loading =
        spawn(R"({"Canvas": {"order": 100}, "TouchArea": {}, "Label": {"text": "<b>Wait</b>"}})");
    build(R"("Play": {"Widget": {"size": 100}, "Button": {}, "Label": {"text": "Play"}},
             "Faded": {"CanvasGroup": {"alpha": 0}, "Label": {"text": "Faded"}},
             "Away": {"Widget": {"at": [900, 0], "size": 100}, "Button": {}, "Label": {"text": "Away"}})");
    EXPECT_THAT(reachable(), ElementsAre());
    // A touch area above does not hide the text of Play. Faded is left out for its alpha, and Away
    // because it starts at x 1490 on a screen of 1280. Tags are stripped, and the lower canvas
    // comes first.
    EXPECT_THAT(visibleTexts(), ElementsAre("Play", "Wait"));

    loading->get<Canvas>()->setEnabled(false);
    EXPECT_THAT(reachable(), ElementsAre("Play"));
    EXPECT_THAT(visibleTexts(), ElementsAre("Play"));
}

TEST_F(TouchTest, AControlCoveredInTheMiddleIsReachedAtItsRim)
{
    build(R"("Window": {"extends": "UI/Common/Window", "children": {"WindowBlock": {"TouchArea": {}}}})");
    const int& clicks = count(get<TouchArea>("WindowBlock").onClick);
    tap(Middle);
    EXPECT_EQ(clicks, 0);
    ASSERT_THAT(reachable(), ElementsAre("WindowBlock", "CloseButton"));
    // The reported position has to be a spot where a tap really arrives, so it cannot be the
    // covered middle.
    tap(reachableControls().front().position);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, AButtonMayDestroyItselfAndItsTouchStillCountsAsOnTheUi)
{
    build(R"("A": {"Widget": {"size": 100}, "Button": {}, "TouchArea": {}})");
    // The object goes away inside its own click event, while its touch area lies under the same
    // finger.
    get<Button>("A").onClick.connect(app(), [this] { object("A").destroy(); });
    tap(Middle);
    EXPECT_EQ(m_canvas->object().childCount(), 0);
    // The touch counts as on the UI until the next frame, even though nothing is left under it.
    EXPECT_TRUE(isPointerOverUi());
    runFrames();
    EXPECT_FALSE(isPointerOverUi());
}

} // namespace
