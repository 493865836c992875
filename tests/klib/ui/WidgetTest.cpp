/*
 * Checks the small widgets mostly by running time forward and comparing their state with values
 * worked out by hand. Gauge, blinking, moving and morphing are looked at partway and again later;
 * the timer also depends on the system clock, which its test moves ahead. The greyed button and
 * the tall-screen offset are checked by taps and by changing the screen size.
 */
#include "engine/system/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "klib/ui/widget/UIGauge.h"
#include "klib/ui/widget/UIInteractableButton.h"
#include "klib/ui/widget/UIIphoneXAnchoredPositionAdjust.h"
#include "klib/ui/widget/UIMoveTransform.h"
#include "klib/ui/widget/UIShaker.h"
#include "klib/ui/widget/UITimer.h"
#include "klib/ui/widget/UITransformObject.h"
#include "tests/klib/KLibTest.h"

using namespace KLib;

namespace {

using SmallWidgetTest = KLibTest;

TEST_F(SmallWidgetTest, AGaugeGlidesToItsValueUntilItIsSetOutright)
{
    const Ref<UIGauge> gauge = spawnUi<UIGauge>(R"({"Image": {}, "UIGauge": {}})");
    // The gauge starts at 1 and moves by 0.25 a second, so it stands at 0.75 after one second and
    // reaches 0.5 after two.
    gauge->setFillAmount(0.5f, true, 0.25f);
    runSeconds(1);
    EXPECT_NEAR(gauge->getFillAmount(), 0.75f, 0.01f);
    runSeconds(2);
    EXPECT_EQ(gauge->getFillAmount(), 0.5f);
    gauge->setFillAmount(1, true, 0.25f);
    // Setting the value without a glide also ends the glide under way; otherwise the gauge would
    // climb to about 0.35 in the next second.
    gauge->setFillAmount(0.1f);
    runSeconds(1);
    EXPECT_EQ(gauge->getFillAmount(), 0.1f);
}

TEST_F(SmallWidgetTest, ATimerCountsDownAndCallsBackOnce)
{
    const Ref<UITimer> timer = spawnUi<UITimer>(R"({"Label": {}, "UITimer": {"time": ".", "emptyTime": "Ready"}})");
    const Ref<Label> label = timer->object().get<Label>();
    const auto in = [&](double seconds) { return timeSource().systemTime().addSeconds(seconds).toString(); };
    int calls = 0;
    timer->initialize(in(1), [&] { calls += 10; });
    // Starting again replaces the first countdown. Had that one still fired, it would have added
    // 10 to the calls.
    timer->initialize(in(6000), [&] { ++calls; });
    // Minutes run on past 59 with no hours shown: 6000 seconds are 100 minutes.
    EXPECT_EQ(label->text(), "100:00");
    timeSource().advance(TimeSpan::fromSeconds(5999));
    runSeconds(0.5f);
    // Half a second is left, which already reads as empty, while the callback still waits for the
    // real end.
    EXPECT_EQ(label->text(), "Ready");
    EXPECT_EQ(calls, 0);
    runSeconds(1);
    EXPECT_EQ(calls, 1);

    for (const std::string& passed : {in(-5), std::string(), std::string("soon")})
        timer->initialize(passed, [&] { ++calls; });
    // A time that has passed, is missing or cannot be read calls back at once, without a frame in
    // between: 1 + 3 = 4.
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(takeError("soon is not a date"));
}

TEST_F(SmallWidgetTest, AGreyedButtonTakesNoClickAndGetsItsColoursBack)
{
    const Ref<UIInteractableButton> button = spawnUi<UIInteractableButton>(R"({"Widget": {"size": [99, 99]},
        "Image": {"color": "#ff0000"}, "Button": {"onClick": "run"}, "UIInteractableButton": {"images": ["."]},
        "UIShaker": {"data": {"isLocalPosition": true, "shakeDir": [5, 5], "shakeTime": 0.2, "shakeIntensity": 1,
                              "count": 1}}})");
    Object& object = button->object();
    button->setInteractable(false);
    tapOn(object);
    // The shaker moves the object on a click, so an unchanged position shows that the tap did not
    // get through.
    EXPECT_EQ(object.localPosition(), Vec3(0));
    EXPECT_EQ(object.get<Image>()->color(), Color(0.5f, 0.5f, 0.5f, 1));

    button->setInteractable(true);
    tapOn(object);
    // The second tap comes while the object is still shaking. It must not take the shifted place
    // for the place to return to.
    tapOn(object);
    EXPECT_NE(object.localPosition(), Vec3(0));
    EXPECT_EQ(object.get<Image>()->color(), Color(1, 0, 0, 1));
    runSeconds(0.5f);
    EXPECT_EQ(object.localPosition(), Vec3(0));
}

TEST_F(SmallWidgetTest, TheTallScreenOffsetAppliesOnlyBeyondTwoToOne)
{
    const auto adjust = spawnUi<UIIphoneXAnchoredPositionAdjust>(
        R"({"Widget": {}, "UIIphoneXAnchoredPositionAdjust": {"anchoredPositionOffset": [0, -40]}})");
    // 2160 / 1080 is exactly 2 and does not count as tall; 2340 / 1080 is about 2.17 and does.
    for (const float height : {2160, 2340}) {
        app().setScreenSize({1080, height});
        adjust->adjust();
    }
    EXPECT_EQ(adjust->object().get<Widget>()->anchoredPosition(), Vec2(0, -40));
}

TEST_F(SmallWidgetTest, BlinkingGoesOnAfterTheObjectWasHidden)
{
    const Ref<Image> image = spawnUi<Image>(R"({"Image": {}, "UIPingPongAlpha": {"graphic": "."}})");
    runSeconds(0.75f);
    EXPECT_NEAR(image->color().a, 0.25f, 0.04f);
    image->object().setActive(false);
    image->object().setActive(true);
    runSeconds(1.75f);
    // Alpha falls from 1 to 0 in one second and rises again in the next. Being shown again starts
    // it afresh, so 1.75 seconds give 0.75.
    EXPECT_NEAR(image->color().a, 0.75f, 0.04f);
}

TEST_F(SmallWidgetTest, ATargetTogglesAndLoopsBetweenItsMarkers)
{
    const Ref<UIMoveTransform> move = spawn(R"({"UIMoveTransform": {"target": "It", "from": "From", "to": "To",
        "moveCurve": [[0, 0], [0.5, 0.9], [1, 1]]}, "children": {"It": {}, "From": {}, "To": {"position": [10, 0]}}})")
                                          ->get<UIMoveTransform>();
    move->toggle();
    runSeconds(0.5f);
    // The first toggle runs towards From, starting at To. Halfway the curve gives 0.9, so 10 * (1
    // - 0.9) = 1 is left.
    EXPECT_NEAR(move->target()->position().x, 1, 0.01f);
    runSeconds(0.6f);
    EXPECT_TRUE(move->isFromPosition());
    move->toggle();
    runSeconds(1.1f);
    EXPECT_TRUE(move->isToPosition());

    int legs = 0;
    move->play(true, [&] {
        EXPECT_TRUE(move->isToPosition());
        // The loop is stopped from inside its own callback, and the count must stay at 2 for the
        // rest of the four seconds.
        if (++legs == 2)
            move->stop();
    });
    runSeconds(4);
    EXPECT_EQ(legs, 2);
}

TEST_F(SmallWidgetTest, AMorphEndsExactlyOnItsModel)
{
    const Ref<Widget> src = spawnUi<Widget>(R"({"Widget": {"size": [10, 10]}})");
    const Ref<Widget> dest =
        spawnUi<Widget>(R"({"rotation": 90, "scale": 2, "Widget": {"at": [100, 0], "size": [110, 30]}})");
    runFrames(10);
    const Ref<UITransformObject> morph = UITransformObject::create(canvas());
    int ends = 0;
    // Only a call with true adds to the count, so it shows that the end is reported once.
    morph->start(src->object(), dest->object(), 1, true, [&](bool isEnd) { ends += isEnd; });
    runSeconds(0.5f);
    // Half of the way from 10 to 110 is 60, and half of the turn is 45 degrees.
    EXPECT_NEAR(src->size().x, 60, 1);
    EXPECT_NEAR(src->object().localRotation(), 45, 1);
    // The morph removes itself when it is done, which turns the reference false.
    ASSERT_TRUE(runUntil([&] { return !morph; }, 1));
    // The size is compared exactly, since the last step has to land on the model and not just near
    // it.
    EXPECT_EQ(src->size(), dest->size());
    EXPECT_EQ(src->object().localScale(), Vec2(2));
    EXPECT_NEAR(src->anchoredPosition().x, 100, 0.01f);
    EXPECT_EQ(ends, 1);
}

} // namespace
