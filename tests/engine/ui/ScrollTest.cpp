/*
 * Checks scroll views through simulated pointer input: dragging, flicking, the wheel, the scroll
 * bar, and a list that makes cells for its rows as they come into sight. The tests share a list
 * built in the middle of the screen, move it by hand or by code, and then read its offset or where
 * its items lie. Screen y points up, so the list covers x 440 to 840 and y 160 to 560. Game time
 * is stopped before any input, so all movement has to ignore the time scale.
 */
#include "engine/ui/layout/RecyclingList.h"
#include "engine/ui/layout/ScrollView.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

/// A list of 400x400 in the middle of the screen, with game time stopped as it is behind a window.
class ScrollTest : public UiTest {
protected:
    // `more` is pasted in after the list's Widget member, so it has to begin with a comma. Items
    // are named by their index, which is how the tests find them.
    ScrollView& buildList(const std::string& kind, int items, const std::string& more = "")
    {
        build(R"("List": {"extends": "UI/Common/)" + kind + R"(", "Widget": {"fill": null, "size": 400})" + more + "}");
        for (int i = 0; i < items; ++i)
            spawn(R"({"Widget": {"size": 92}, "Button": {}})", object("Content"))->setName(std::to_string(i));
        Time::setScale(0);
        runFrames();
        return get<ScrollView>("List");
    }

    // Leaves the finger down, exactly at `from + way` because the last step has the fraction 1.
    // The caller decides when to release.
    void drag(Vec2 from, Vec2 way, int frames)
    {
        press(from);
        for (int i = 1; i <= frames; ++i)
            moveTo(from + way * (float(i) / frames));
    }

    void turnWheel(float notches)
    {
        Input::current().queue({PointerEvent::Kind::Wheel, {640, 360}, notches});
        runSeconds(1);
    }
};

TEST_F(ScrollTest, ADragMovesTheListWithTheFingerAndCancelsTheClick)
{
    ScrollView& view = buildList("VerticalList", 10);
    // `count` gives a reference to a live counter; a copy taken here would stay at 0.
    const int& clicks = count(get<Button>("2").onClick);
    const int& scrolls = count(view.onScroll);
    // Six pixels are too few to count as a drag, so this is still a click.
    drag(onScreen("2").center(), {0, 6}, 2);
    release();
    EXPECT_EQ(std::tuple(clicks, scrolls), std::tuple(1, 0));

    drag(onScreen("2").center(), {0, 150}, 10);
    EXPECT_FALSE(get<Button>("2").isPressed());
    // Holding still before the release takes away the speed, so nothing coasts on past 150.
    runSeconds(0.5f);
    release();
    runSeconds(1);
    EXPECT_EQ(std::tuple(clicks, scrolls), std::tuple(1, 10));
    EXPECT_NEAR(view.offset(), 150, 0.01f);
    // 0.75 is 1 - 150 / 600: ten items take 1000 units, of which 400 are in view. A vertical list
    // thus has 1 at its start and 0 at its end.
    EXPECT_NEAR(view.normalizedPosition(), 0.75f, 1e-4f);
    EXPECT_FALSE(uiObjectAt(onScreen("0").center())) << "scrolled out of the mask";
}

TEST_F(ScrollTest, AFlickCoastsUntilItIsCaughtAndTheEndsSpringBack)
{
    ScrollView& view = buildList("HorizontalList", 30);
    drag({800, 360}, {-200, 0}, 8);
    release();
    runSeconds(0.2f);
    press({640, 360});
    const float caught = view.offset();
    // The finger moved 200, so more than 150 of this is coasting.
    EXPECT_GT(caught, 350);
    runSeconds(0.2f);
    release();
    EXPECT_EQ(view.offset(), caught);

    // A horizontal list has 0 at its start. Pulling 200 beyond it moves the list by less than half
    // of that.
    view.setNormalizedPosition(0);
    drag({500, 360}, {200, 0}, 8);
    EXPECT_THAT(view.offset(), testing::AllOf(testing::Gt(-100), testing::Lt(-20)));
    release();
    runSeconds(1);
    EXPECT_NEAR(view.offset(), 0, 0.01f);
}

TEST_F(ScrollTest, WheelBarAndCodeStayWithinTheEnds)
{
    ScrollView& view = buildList("VerticalList", 10);
    turnWheel(-1);
    // One notch is 110 units, so fifty would be 5500, far beyond the end at 600.
    EXPECT_NEAR(view.offset(), 110, 0.01f);
    turnWheel(-50);
    EXPECT_EQ(view.normalizedPosition(), 0);

    drag(onScreen("Handle").center(), {0, 400}, 5);
    release();
    EXPECT_EQ(view.normalizedPosition(), 1);

    // Item 6 lies below the view and is brought in just far enough to rest on the lower edge, 360
    // - 200 = 160.
    view.reveal(get("6"));
    EXPECT_NEAR(onScreen("6").y, 160, 0.01f);

    // What is left fits: the list goes home and the bar goes away.
    for (int i = 2; i < 10; ++i)
        object(std::to_string(i)).destroy();
    runSeconds(1);
    EXPECT_NEAR(view.offset(), 0, 0.01f);
    EXPECT_FALSE(object("Bar").isActive());
}

struct NumberCell : RecyclingCell {
    void refreshCell() override { ++refreshes; }

    int number = -1, refreshes = 0;
};

struct Numbers : Component, RecyclingSource {
    int rowCount() const override { return count; }
    // A pair of rows takes 200, so row 2n starts at 200n.
    float rowLength(int row) const override { return row % 2 ? 150 : 50; }
    Ref<RecyclingCell> rowView(RecyclingList& list, int row) override
    {
        const Ref<NumberCell> cell = list.takeCell<NumberCell>(Template::load("Test/Row"));
        cell->number = row;
        return cell;
    }

    int count = 1000;
};

TEST_F(ScrollTest, ARecyclingListMakesOnlyTheRowsInSight)
{
    registerComponent<NumberCell>("NumberCell");
    Template::define("Test/Row", R"({"Widget": {}, "NumberCell": {}})");
    ScrollView& view = buildList("VerticalList", 0, R"(, "RecyclingList": {},
        "children": {"Viewport/Content": {"ColumnLayout": null}})");
    RecyclingList& list = get<RecyclingList>("List");
    Numbers& numbers = object("List").add<Numbers>();
    const auto shown = [&] {
        std::vector<int> rows;
        for (const auto& cell : list.visibleCells())
            rows.push_back(cell.as<NumberCell>()->number);
        return rows;
    };
    list.setSource(numbers);
    list.reload();
    // 50 + 150 + 50 + 150 fills the 400 in view exactly, so row 4 is not made.
    EXPECT_EQ(shown(), (std::vector{0, 1, 2, 3}));

    for (int offset = 0; offset <= 5025; offset += 75) {
        view.setOffset(offset);
        runFrames();
    }
    // The view spans 5025 to 5425; row 50 starts at 5000 and row 54 at 5400. Row 51 starts 25
    // below the top, so its lower edge is at 560 - 25 - 150 = 385.
    EXPECT_EQ(shown(), (std::vector{50, 51, 52, 53, 54}));
    EXPECT_THAT(onScreen(*list.visibleCells()[1]->object().get<Widget>()), IsRect(440, 385, 400, 150));
    EXPECT_EQ(object("Content").childCount(), 5);
    list.refreshVisibleCells();
    EXPECT_EQ(list.visibleCells().back().as<NumberCell>()->refreshes, 1);

    numbers.count = 10;
    // Ten rows take 1000, so the offset of 5025 is pulled back to 600, where row 6 starts.
    list.reload(true);
    EXPECT_EQ(shown(), (std::vector{6, 7, 8, 9}));

    // Without its source the list must still bear scrolling, and a reload leaves it empty.
    // `numbers` must not be used after this.
    numbers.removeFromObject();
    view.setOffset(0);
    runFrames(2);
    list.reload();
    EXPECT_TRUE(shown().empty());
}

} // namespace
