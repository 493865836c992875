/*
 * Checks the selection and list widgets: tabs, radio buttons, toggles, pagers, scrolling lists and
 * the slot reel. Each test spawns a widget from JSON, drives it by taps, drags or direct calls,
 * and reads the result from the objects on screen. The small components below stand in for a
 * game's own: Tab writes down its calls, Row removes itself when clicked, and Symbol remembers
 * whether it was made the winner. The fixture registers them before it defines the templates that
 * name them.
 */
#include "engine/core/PerRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/ScrollView.h"
#include "klib/ui/list/UIPage.h"
#include "klib/ui/list/UIScrollView.h"
#include "klib/ui/selection/UIRadioButton.h"
#include "klib/ui/selection/UITab.h"
#include "klib/ui/selection/UIToggle.h"
#include "klib/ui/slot/UISlotSelector.h"
#include "tests/klib/KLibTest.h"

using namespace KLib;
using testing::ElementsAre;

namespace {

// A type of its own, so that perRun keeps the tabs' story apart from any other string.
struct Story : std::string {};

struct Tab : UITabItem {
    void select() override { perRun<Story>() += format("+{0}", id()); }
    void unselect() override { perRun<Story>() += format("-{0}", id()); }
};

struct Row : UIScrollItem {
    // The removal destroys this row during its own click, so nothing of it may be used afterwards.
    void onClick() override { m_parent->removeItem(this); }
};

struct Symbol : UISlotSelectorNodeItem {
    // The winning item is known by its object's name. It is only a source to copy from, and the
    // reel test checks that no object of that name is left at the end.
    void copy(const UISlotSelectorNodeItem& item) override { isWinner = item.object().name() == "selectNodeItem"; }

    bool isWinner = false;
};

constexpr Color Red{1, 0, 0, 1};

class SelectionTest : public KLibTest {
protected:
    SelectionTest()
    {
        registerComponent<Tab>("TestTab");
        registerComponent<Row>("TestRow");
        registerComponent<Symbol>("TestSymbol");
        Template::define("Test/Key",
                         R"({"Widget": {"size": [100, 100]}, "Image": {}, "Button": {"onClick": "onClick"}})");
        Template::define("Test/Row", R"({"extends": "Test/Key", "TestRow": {}})");
    }

    /// A viewport 300 high over rows 100 high and 10 apart.
    Ref<UIScrollView> makeList(int rows)
    {
        // The content starts with height 0 and grows with its rows: ten rows take 10 * 100 + 9 *
        // 10 = 1090, which leaves 790 to scroll in a viewport of 300.
        const Ref<UIScrollView> list = spawnUi<UIScrollView>(R"({"Widget": {"size": [200, 300]}, "Mask": {},
            "ScrollView": {"content": "Content"}, "UIScrollView": {"content": "Content", "itemPrefabs": ["Test/Row"]},
            "children": {"Content": {"Widget": {"anchor": "top", "size": [200, 0]},
                                     "ColumnLayout": {"spacing": 10, "fit": true}}}})");
        UIScrollItemCreateData data;
        // The default data picks prefab 0, which is Test/Row, the only one in the list.
        for (int i = 0; i < rows; ++i)
            list->addItem<Row>(data);
        return list;
    }
};

TEST_F(SelectionTest, TabsTellOnlyTheItemsConcerned)
{
    const Ref<UITab> bar = spawnUi<UITab>(R"({"UITab": {}, "children": {
        "A": {"extends": "Test/Key", "Widget": {"at": [-100, 0]}, "TestTab": {"id": 4}},
        "B": {"extends": "Test/Key", "TestTab": {"id": 2, "bg": "."}},
        "C": {"extends": "Test/Key", "Widget": {"at": [100, 0]}, "TestTab": {"id": 6}},
        "Hidden": {"active": false, "TestTab": {"id": 9}}}})");
    bar->initialize();
    bar->setTab(2);
    for (const char* name : {"B", "C"})
        tapOn(bar->object().find(name));
    // The hidden tab was not collected, so its id 9 is unknown and the selection stays as it was.
    bar->setTab(9);
    EXPECT_TRUE(takeError("9 is not found"));
    // At first all three tabs are unselected, then 2 is selected. Tapping B, already selected,
    // adds nothing; tapping C unselects 2 and selects 6.
    EXPECT_EQ(perRun<Story>(), "-4-2-6+2-2+6");
    EXPECT_EQ(bar->selectTabItemId(), 6);

    bar->getTabItem(2)->setInfo({});
    EXPECT_FALSE(bar->object().find("B")->get<Image>()->isEnabled());
}

TEST_F(SelectionTest, OneRadioButtonIsOnAtATime)
{
    const Ref<UIRadioButtonGroup> group = spawnUi<UIRadioButtonGroup>(R"({
        "UIRadioButtonGroup": {"on": {"spriteColor": "#ff0000"}}, "children": {
        "A": {"extends": "Test/Key", "UIRadioButton": {}},
        "B": {"extends": "Test/Key", "Widget": {"at": [100, 0]}, "UIRadioButton": {}}}})");
    const auto lit = [&] {
        std::string names;
        // A button counts as lit when its image has the group's red, so the result would name
        // several if more than one were on.
        for (const Ref<Image>& image : group->object().getAllInChildren<Image>())
            names += image->color() == Red ? image->object().name() : "";
        return names;
    };
    group->initialize();
    EXPECT_EQ(lit(), "A");
    tapOn(group->findButton([](UIRadioButton& button) { return button.id() == 1; })->object());
    EXPECT_EQ(lit(), "B");
    // An index that no button has turns all of them off.
    group->select(5);
    EXPECT_EQ(lit(), "");
}

TEST_F(SelectionTest, AToggleSwapsItsLooksAndReportsTheNewState)
{
    const Ref<UIToggle> toggle = spawnUi<UIToggle>(R"({"Widget": {"size": [100, 50]},
        "UIToggle": {"on": {"image": "On", "imageColor": "#ff0000"}, "off": {"image": "Off"}},
        "children": {"On": {"Image": {}}, "Off": {"Image": {}}}})");
    std::string story;
    toggle->onClick1.connect(toggle, [&](bool isOn) { story += isOn ? "on" : "off"; });
    toggle->onClick2.connect(toggle, [&] { story += ";"; });
    tapOn(toggle->object());
    EXPECT_FALSE(toggle->object().find("Off")->isActive());
    EXPECT_EQ(toggle->object().find("On")->get<Image>()->color(), Red);
    tapOn(toggle->object());
    EXPECT_FALSE(toggle->object().find("On")->isActive());
    // The toggle starts in the off state, so the first tap reports on. The callback with the state
    // runs before the one without.
    EXPECT_EQ(story, "on;off;");
}

TEST_F(SelectionTest, APagerSpreadsItsDotsAndStopsAtItsEnds)
{
    const Ref<UIPageBase> pager =
        spawnUi<UIPageBase>(R"({"UIPage": {"prev": {"button": "Prev"}, "next": {"button": "Next"},
        "navigation": {"pointParent": "Dots", "instancePoint": "Dot", "onColor": "#ff0000"}}, "children": {
        "Dots": {"Widget": {"size": [400, 20]}, "children": {"Dot": {"Widget": {"size": [9, 9]}, "Image": {}}}},
        "Prev": {"extends": "Test/Key", "Widget": {"at": [-300, 0]}, "Button": {"onClick": "onPrev"}},
        "Next": {"extends": "Test/Key", "Widget": {"at": [300, 0]}, "Button": {"onClick": "onNext"}}}})");
    pager->initialize({7, 8, 9});
    pager->setPage(0);
    EXPECT_FALSE(pager->object().find("Prev")->get<Button>()->isInteractable());
    // From page 0 the taps lead to 1 and 2, the third Next changes nothing, and Prev goes back to
    // 1.
    for (const char* name : {"Next", "Next", "Next", "Prev"})
        tapOn(pager->object().find(name));
    EXPECT_FALSE(pager->setPage(3));
    EXPECT_EQ(pager->curPageIndex(), 1);

    std::vector<std::pair<float, bool>> dots;
    for (const Ref<Image>& dot : pager->object().find("Dots")->getAllInChildren<Image>())
        dots.emplace_back(dot->object().localPosition().x, dot->color() == Red);
    // Three dots divide the width of 400 into four parts of 100, which puts them at -100, 0 and
    // 100 from the middle.
    EXPECT_THAT(dots, ElementsAre(std::pair(-100.f, false), std::pair(0.f, true), std::pair(100.f, false)));
}

TEST_F(SelectionTest, AListOwnsItsItems)
{
    const Ref<UIScrollView> other = makeList(1), list = makeList(5);
    EXPECT_EQ(list->getItemSize(0), Vec2(100));
    // The argument is a prefab index, not a row: the list has five rows but one prefab, so index 1
    // has no size.
    EXPECT_EQ(list->getItemSize(1), Vec2(0));
    EXPECT_FALSE(list->removeItem(other->getItem(0)));
    UIScrollItemCreateData unknown;
    unknown.itemPrefabIndex = 1;
    EXPECT_FALSE(list->addItem(unknown));
    EXPECT_TRUE(takeError("ItemPrefabIndex 1"));

    const Ref<UIScrollItem> first = list->getItem(0), second = list->getItem(1);
    // The tap reaches Row::onClick, which removes the row, and the reference turns false once its
    // object is gone.
    tapOn(second->object());
    EXPECT_FALSE(second);
    EXPECT_EQ(list->itemCount(), 4);
    list->Dispose();
    EXPECT_FALSE(first);
}

TEST_F(SelectionTest, AListSnapsScrollsAndFollowsTheFinger)
{
    const Ref<UIScrollView> list = makeList(10);
    const Ref<ScrollView> view = list->object().get<ScrollView>();
    list->snapToVertical(2, true);
    runFrames();
    // Two rows with their gaps are 2 * (100 + 10) = 220.
    EXPECT_NEAR(view->offset(), 220, 0.01f);
    list->snapToVertical(2, false);
    runFrames();
    // With false the same call lands another 220 further on, so the list moves on from where it
    // stood.
    EXPECT_NEAR(view->offset(), 440, 0.01f);

    list->scrollToTop(1);
    runSeconds(0.5f);
    // Halfway through the one second, half of the 440 is left.
    EXPECT_NEAR(view->offset(), 220, 10);
    runSeconds(0.6f);
    EXPECT_EQ(view->normalizedPosition(), 1);

    list->scrollToBottom(-1);
    // A negative time is reported as an error, but the list still ends up at the bottom, where the
    // normalised position is 0.
    EXPECT_TRUE(takeError("invalid scroll time -1"));
    runFrames();
    EXPECT_EQ(view->normalizedPosition(), 0);

    press({640, 400});
    for (const float y : {360, 300})
        moveTo({640, y});
    EXPECT_LT(view->offset(), view->maxOffset() - 50);
    release();
    EXPECT_EQ(list->itemCount(), 10) << "a drag clicks no row";
}

TEST_F(SelectionTest, AListThatJustFitsStaysAtTheTop)
{
    const Ref<UIScrollView> list = makeList(2);
    // Two rows and a gap are 2 * 100 + 10 = 210, just the new height. The scroll range is then 0,
    // and neither snapping nor scrolling may move the list off the top.
    list->object().get<Widget>()->setSize({200, 210});
    list->snapToVertical(0, true);
    list->scrollToBottom(0.1f);
    runSeconds(0.3f);
    EXPECT_EQ(list->object().get<ScrollView>()->offset(), 0);
}

TEST_F(SelectionTest, TheReelStopsWithTheWinnerInTheMiddleAtAnyFrameRate)
{
    const Template symbol = Template::define("Test/Symbol", R"({"TestSymbol": {}})");
    Template::define("Test/Node", R"({"Widget": {"size": [100, 100]}, "UISlotSelectorNode": {}})");
    const Ref<UISlotSelector> reel = spawnUi<UISlotSelector>(R"({
        "UISlotSelector": {"maskNodeList": ["A", "B", "C", "D", "E"], "bufferCount": 5, "initA": 3000, "maxV": 2500,
                           "constantStepTime": 0.5, "decelerationThrashHold": 100},
        "UISlotSelectorSample": {"selector": ".", "changeButton": "Spin", "nodeItemPrefab": "Test/Symbol"},
        "children": {"A": {"extends": "Test/Node"}, "B": {"extends": "Test/Node"}, "C": {"extends": "Test/Node"},
            "D": {"extends": "Test/Node"}, "E": {"extends": "Test/Node"},
            "Spin": {"extends": "Test/Key", "Widget": {"at": [300, 0]}, "Button": {"onClick": "onChange"}}}})");
    const Ref<Button> spin = reel->object().find("Spin")->get<Button>();
    runFrames();
    // Five nodes 100 apart lie evenly around 0, so they run from -200 to 200.
    EXPECT_EQ(reel->object().find("E")->localPosition().y, 200);
    EXPECT_FALSE(reel->getMaskNodeItem(5));
    EXPECT_TRUE(takeError("Invalid nodeIndex 5"));

    // At a speed of 2500 a frame of 0.1 seconds moves the reel by 250, or two and a half nodes at
    // once, and it must still stop in place.
    for (const float frameTime : {FrameTime, 0.1f}) {
        // Clears the winner of the previous spin, so that the check at the end can only be met by
        // this one.
        for (const Ref<Symbol>& symbol : reel->object().getAllInChildren<Symbol>())
            symbol->isWinner = false;
        tapOn(spin->object());
        ASSERT_TRUE(reel->isRunning());
        EXPECT_FALSE(spin->isInteractable());
        // As many items as nodes still gives the reel new symbols while it runs.
        std::set<std::pair<const UISlotSelectorNode*, const UISlotSelectorNodeItem*>> shown;
        // The cap ends the loop for a reel that never stops; the checks that follow then fail
        // instead of the test hanging.
        for (int frame = 0; frame < 1000 && reel->isRunning(); ++frame) {
            runFrames(1, frameTime);
            for (const Ref<UISlotSelectorNode>& node : reel->object().getAllInChildren<UISlotSelectorNode>())
                shown.emplace(node.get(), node->nodeItem().get());
        }

        // Each of the 2500 * 0.5 / 100 pitches run at full speed brings the slot that wraps a symbol new to it.
        EXPECT_GE(shown.size(), 5u + 12);
        EXPECT_TRUE(spin->isInteractable());
        EXPECT_EQ(reel->selectNode()->object().localPosition().y, 0);
        EXPECT_TRUE(reel->selectNode()->nodeItem().as<Symbol>()->isWinner);
        EXPECT_FALSE(reel->object().find("selectNodeItem"));
        std::set<long> heights;
        for (const Ref<UISlotSelectorNode>& node : reel->object().getAllInChildren<UISlotSelectorNode>()) {
            // Rounding takes out small float errors, so nodes at the same place fall together and
            // five distinct heights mean that no two overlap.
            heights.insert(std::lround(node->object().localPosition().y));
            EXPECT_EQ(node->nodeItem()->object().parent().get(), &node->object());
        }
        ASSERT_EQ(heights.size(), 5u);
        // Five nodes have four gaps of 100 between them.
        EXPECT_EQ(*heights.rbegin() - *heights.begin(), 400);
    }

    UISlotSelectorNodeItemBuffer pool;
    pool.makeNodeItems(
        reel->object(), [&] { return symbol.instantiate<UISlotSelectorNodeItem>(); }, 2);
    // An item counts as shown once its object is active, so the caller has to activate what it
    // takes before asking for the next one.
    for (int shown = 0; shown < 2; ++shown)
        pool.popHidden()->object().setActive(true);
    EXPECT_FALSE(pool.popHidden()) << "A pool whose items are all shown hands out none";
}

} // namespace
