/*
 * Checks where widgets end up, first by their own anchors, sizes and fills, then under row, column
 * and grid layouts. Rectangles are left, bottom, width and height, with y going up, on a screen of
 * 1280 by 720 unless a test resizes it. Where a result is read without runFrames() before it, the
 * value has to be right at once.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

using WidgetTest = UiTest;
using LayoutGroupTest = UiTest;

TEST_F(WidgetTest, ShorthandsPlaceIt)
{
    build(R"("Corner": {"Widget": {"anchor": "topRight", "at": [-10, -20], "size": [100, 50]}},
             "Fill": {"Widget": {"anchor": "topLeft", "size": [5, 5], "fill": [1, 2, 3, 4]}},
             "Bar": {"Widget": {"anchor": "top", "at": [0, -8], "size": [0, 80], "fillX": [16, 32]}},
             "Side": {"Widget": {"anchor": "left", "size": [60, 0], "fillY": [10, 30]}},
             "Native": {"Image": {"sprite": "ui_dot"}})");
    EXPECT_THAT(onScreen("Corner"), IsRect(1170, 650, 100, 50));
    // The fill takes the place of anchor and size. Its margins run left, top, right, bottom, so
    // the width is 1280 - 1 - 3 and the bottom is at 4.
    EXPECT_THAT(onScreen("Fill"), IsRect(1, 4, 1276, 714));
    EXPECT_THAT(onScreen("Bar"), IsRect(16, 632, 1232, 80));
    EXPECT_THAT(onScreen("Side"), IsRect(0, 30, 60, 680));
    EXPECT_THAT(onScreen("Native"), IsRect(624, 344, 32, 32));
}

TEST_F(WidgetTest, TheReferenceAreaFitsEveryScreenAndCornersStayInCorners)
{
    build(R"("Reference": {"Widget": {"size": [1280, 720]}},
             "Group": {"Widget": {"fill": 0}, "children": {"Corner": {"Widget": {"anchor": "bottomRight", "size": 100}}}})");
    app().setScreenSize({640, 480});
    runFrames();
    // The smaller ratio sets the scale: 640 / 1280 is 0.5 against 480 / 720, so 120 pixels of
    // height are left over and split.
    EXPECT_THAT(onScreen("Reference"), IsRect(0, 60, 640, 360));
    EXPECT_THAT(onScreen("Corner"), IsRect(590, 0, 50, 50));

    app().setScreenSize({3360, 1440});
    runFrames();
    EXPECT_THAT(onScreen("Reference"), IsRect(400, 0, 2560, 1440));
    EXPECT_THAT(onScreen("Corner"), IsRect(3160, 0, 200, 200));

    // Match 0 ties the canvas to its reference width, even on this wide screen.
    m_canvas->setMatch(0);
    EXPECT_FLOAT_EQ(m_canvas->size().x, 1280);
}

TEST_F(WidgetTest, HasAWorldPositionInFrontOfTheCamera)
{
    const Ref<Camera> camera = spawn(R"({"Camera": {"size": 5}})")->get<Camera>();
    build(R"("Mark": {"Widget": {"anchor": "topLeft", "at": [100, -100]}})");
    // Camera changes come after the widget is built, so its world position has to be worked out
    // anew.
    camera->object().setPosition(Vec2(300, -40));
    camera->setSize(9);
    runFrames();
    EXPECT_LT(glm::distance(camera->worldToScreen(object("Mark").position()), Vec2(100, 620)), 0.05f);

    // The camera's own position is the middle of the screen, 640 right of and 360 below the top
    // left anchor.
    object("Mark").setPosition(Vec2(300, -40));
    EXPECT_LT(glm::distance(get("Mark").anchoredPosition(), Vec2(640, -360)), 0.05f);
}

TEST_F(WidgetTest, StaysConsistentWithItsObject)
{
    build(R"("A": {"Widget": {"at": [-200, 0], "size": [200, 100]},
                   "children": {"Item": {"Widget": {"anchor": "topLeft", "at": [10, -10], "size": 20}}}},
             "B": {"Widget": {"at": [200, 0], "size": [400, 400]}})");
    // Moved, and the parent resized before anybody looked: the move counts against the old size.
    object("Item").setLocalPosition(Vec2(-80, 30));
    get("A").setSize({400, 100});
    // A's top left corner was at (-100, 50), so (-80, 30) is 20 in and 20 down. With A 400 wide,
    // the corner is at -200 and the item at -180.
    EXPECT_EQ(get("Item").anchoredPosition(), Vec2(20, -20));
    EXPECT_EQ(object("Item").localPosition().x, -180);

    const Rect before = onScreen("Item");
    // By default a new parent leaves the item where it is on the screen; Keep::Local keeps its
    // anchored offset instead.
    object("Item").setParent(object("B"));
    runFrames();
    EXPECT_EQ(onScreen("Item"), before);

    get("Item").setAnchoredPosition({5, -5});
    object("Item").setParent(object("A"), Object::Keep::Local);
    runFrames();
    EXPECT_EQ(Vec2(object("Item").localPosition()), Vec2(-195, 45));

    const Ref<Object> window = spawn(R"({"Widget": {"fill": 0}, "children": {"Inner": {"Widget": {"fill": 10}}}})");
    window->setParent(object("B"), Object::Keep::Local);
    EXPECT_EQ(get("Inner").size(), Vec2(380));
}

TEST_F(LayoutGroupTest, ARowFollowsItsChildren)
{
    build(R"("Row": {"Widget": {"anchor": "bottomLeft", "size": [0, 100]},
                     "RowLayout": {"spacing": 10, "padding": [5, 0, 15, 20], "align": "bottom", "fit": true},
                     "children": {"A": {"Widget": {"size": 40}},
                                  "Back": {"Widget": {"fill": 0}, "IgnoreLayout": {}},
                                  "B": {"Widget": {"anchor": "topRight", "size": [60, 30]}},
                                  "C": {"Widget": {"size": 20}}}})");
    // Padding runs left, top, right, bottom. B starts at 5 + 40 + 10 = 55, whatever its own anchor
    // says, and the row is 5 + 40 + 10 + 60 + 10 + 20 + 15 = 160 wide.
    EXPECT_THAT(onScreen("B"), IsRect(55, 20, 60, 30));
    EXPECT_THAT(onScreen("Back"), IsRect(0, 0, 160, 100));

    object("A").setActive(false);
    object("C").setSiblingIndex(0);
    runFrames();
    EXPECT_THAT(onScreen("B"), IsRect(35, 20, 60, 30));

    // A pool takes an item away and gives it back within one frame.
    object("B").setLocalPosition(Vec2(0));
    runFrames();
    EXPECT_THAT(onScreen("B"), IsRect(35, 20, 60, 30));

    object("C").destroy();
    // Without a frame, the destroyed C is already left out: 5 + 60 + 15 = 80.
    get<LayoutGroup>("Row").layOutNow();
    EXPECT_THAT(onScreen("Row"), IsRect(0, 0, 80, 100));
}

TEST_F(LayoutGroupTest, NestedGroupsSettleInOneFrame)
{
    build(R"("Column": {"Widget": {"anchor": "topLeft", "size": [330, 0]},
                        "ColumnLayout": {"spacing": 4, "fit": true, "stretch": true}, "children": {
        "Grid": {"GridLayout": {"cellSize": [100, 50], "spacing": 10, "fit": true}, "children": {
            "1": {"Widget": {}}, "2": {"Widget": {}}, "3": {"Widget": {}}, "4": {"Widget": {}}}},
        "Tabs": {"Widget": {"size": [0, 40]}, "RowLayout": {"spacing": 10, "share": true, "stretch": true},
                 "children": {"Left": {"Widget": {}}, "Right": {"Widget": {}}}}}})");
    // Three cells of 100 with gaps of 10 take 320 of 330, so the grid is centred with 5 on each
    // side.
    EXPECT_THAT(onScreen("3"), IsRect(225, 670, 100, 50));
    EXPECT_THAT(onScreen("4"), IsRect(5, 610, 100, 50));
    EXPECT_THAT(onScreen("Right"), IsRect(170, 566, 160, 40));

    object("4").setActive(false);
    runFrames();
    // One grid row is left: 50 + 4 + 40 = 94.
    EXPECT_THAT(onScreen("Column"), IsRect(0, 626, 330, 94));
}

TEST_F(LayoutGroupTest, AnIconAndItsTextStayCentredAndInsideTheirButton)
{
    build(R"("Buy": {"extends": "UI/Common/IconButton"})");
    float lastWidth = 0;
    for (const char* text : {"5", "1,250,000", "Kostenlos abholen"}) {
        get<Label>("Text").setText(text);
        runFrames();
        const Rect both = onScreen("Icon").united(onScreen("Text"));
        EXPECT_NEAR(both.center().x, 640, 0.01f) << text;
        // exchange keeps this width for the next round and hands back the last one, so each longer
        // text must widen the pair.
        EXPECT_GT(both.width, std::exchange(lastWidth, both.width)) << text;
        EXPECT_LE(both.width, onScreen("Content").width) << text;
        EXPECT_FALSE(get<Label>("Text").isCutOff()) << text;
    }
}

} // namespace
