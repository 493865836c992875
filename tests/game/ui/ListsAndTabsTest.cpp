/*
 * Checks the smaller interface parts on a booted shell: lists and their pooled rows, tabs, icons
 * beside a text, a marker that tracks a world object, a pooled effect and the news ticker. Each
 * test spawns its widgets from JSON under the game's canvas, acts on them, lets frames run and
 * compares positions, activity or alpha.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/shell/notifications/MacroNoticeManager.h"
#include "game/ui/list/UILayoutGroup.h"
#include "game/ui/list/UIWindowTab.h"
#include "game/ui/widgets/CommonEffect.h"
#include "game/ui/widgets/SmallWidgets.h"
#include "tests/game/shell/ShellTest.h"

namespace {

class ListsAndTabsTest : public ShellTest {
protected:
    using Item = UILayoutGroupItem;
    using ItemData = UILayoutGroupItemCreateData;

    void SetUp() override { boot(); }

    // The canvas is the parent, so the widgets are laid out and touched like those of the game.
    Ref<Object> show(std::string_view json) { return spawn(json, gameUI().getCanvas()->object()); }

    Ref<UILayoutGroup> makeList()
    {
        // The list knows one prefab, so index 0 is the only valid one.
        Template::define("Row", R"({"Widget": {"size": [300, 50]}, "UILayoutGroupItem": {}})");
        return show(R"({"ColumnLayout": {}, "UILayoutGroup": {"layoutGroup": ".", "itemPrefabs": ["Row"]}})")
            ->get<UILayoutGroup>();
    }
};

TEST_F(ListsAndTabsTest, ItemsStayOnScreenInListOrder)
{
    const auto list = makeList();
    const auto a = list->addItem<Item>(ItemData()), b = list->addItem<Item>(ItemData()),
               c = list->addItem<Item>(ItemData());
    EXPECT_EQ(list->getItemSize(0), Vec2(300, 50));
    // Removing an item destroys it, which empties the reference, and a second removal reports
    // false.
    EXPECT_TRUE(list->removeItem(b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(list->removeItem(b));

    // Removing a child only detaches it: c lives on with index -1 and can be put back, here in
    // front of a.
    EXPECT_TRUE(list->removeChild(c));
    EXPECT_EQ(list->getIndex(c), -1);
    list->setChild(c, 0);
    runFrames();
    EXPECT_EQ(list->items(), (std::vector{c, a}));
    // The first item of the list is the highest on the screen.
    EXPECT_GT(c->object().position().y, a->object().position().y);

    ItemData unknown;
    unknown.itemPrefabIndex = 1;
    EXPECT_FALSE(list->addItem<Item>(unknown));
    EXPECT_TRUE(takeError("ItemPrefabIndex 1"));
}

TEST_F(ListsAndTabsTest, PooledItemsGoBackAndAnEmptyPoolAddsNothing)
{
    const auto list = makeList();
    // The pool holds two rows and does not grow, so the third request in each round gets nothing.
    GamePoolManager::instance().createPool("Row", 2, 2, true);
    for (int round = 0; round < 2; ++round) {
        const auto first = list->addPoolItem<Item>(ItemData());
        EXPECT_TRUE(list->addPoolItem<Item>(ItemData()));
        EXPECT_FALSE(list->addPoolItem<Item>(ItemData()));
        EXPECT_EQ(list->itemCount(), 2);
        // The rows go back to the pool, inactive and no longer children of the list. The second
        // round succeeds only because of that.
        list->removeAll();
        EXPECT_FALSE(first->object().isActive());
        EXPECT_EQ(list->object().childCount(), 0);
    }
}

TEST_F(ListsAndTabsTest, OnlyTheLastChosenTabsPageStays)
{
    const auto tab = [](std::string name, int id, int descId) {
        // Doubled braces stand for single ones in the format. A tab called "Bay" controls the
        // object "BayPage", so the names below have to match.
        return format(
            R"("{0}": {{"extends": "UI/Window/TabItem", "UIWindowTabItem": {{"id": {1}, "objTabWindow": "{0}Page",
            "tabDescStringId": {2}, "textTabName": "Text", "objSelected": "Selected", "uiMarker": "Dot"}}}})",
            name, id, descId);
    };
    const auto body = show(R"({"Widget": {"fill": 100}, "children": {
        "Bar": {"extends": "UI/Window/TabBar", "children": {"Tabs": {"children": {)" +
                           tab("Bay", 0, 3001) + "," + tab("Reef", 1, 3002) + R"(}}}},
        "BayPage": {"active": false, "Widget": {"at": [0, -40]}},
        "ReefPage": {"active": false, "Widget": {}}
    }})");
    // The tabs must finish their fades although game time stands still.
    Time::setScale(0);
    const auto bar = body->getInChildren<UIWindowTab>();
    bar->initialize();
    bar->setTab(0);
    runSeconds(1);
    tap(controlAt("Reef"));
    EXPECT_TRUE(shows("Coral Reef"));
    // Back again while the first page is still fading out.
    tap(controlAt("Bay"));
    runSeconds(1);

    EXPECT_TRUE(shows("Harbour Bay"));
    EXPECT_TRUE(body->find("BayPage")->isActive());
    // The interrupted change must not leave the page off its own place or its neighbour active.
    EXPECT_EQ(body->find("BayPage")->get<Widget>()->anchoredPosition(), Vec2(0, -40));
    EXPECT_FALSE(body->find("ReefPage")->isActive());
    const Ref<Object> bay = body->find("Bay");
    // The marker sits 20 inside the tab's right edge: 80 from the middle of a tab 200 wide.
    EXPECT_NEAR(bay->find("Dot")->localPosition().x, bay->get<Widget>()->size().x / 2 - 20, 0.01f);
}

TEST_F(ListsAndTabsTest, SideIconsFollowTheTextsWidth)
{
    const auto price = show(R"({"Widget": {}, "children": {
        "Text": {"Widget": {"at": [30, 0]}, "Label": {"text": "1"}, "UITextSideAttacher": {"left": "L", "right": "R", "spacing": 10}},
        "L": {"Widget": {"at": [0, 7]}}, "R": {"Widget": {}}
    }})");
    const auto label = price->getInChildren<Label>();
    label->setText("1,000,000");
    // The icons stand at half the text's width plus the spacing from its middle at x = 30. A text
    // 100 wide gives a reach of 60, so L is at -30 and R at 90, and each keeps its own height.
    const float reach = 10 + label->preferredWidth() / 2;
    EXPECT_EQ(price->find("L")->get<Widget>()->anchoredPosition(), Vec2(30 - reach, 7));
    EXPECT_EQ(price->find("R")->get<Widget>()->anchoredPosition(), Vec2(30 + reach, 0));
}

TEST_F(ListsAndTabsTest, ATrackerStaysOverItsTarget)
{
    Object& fish = Object::create("Fish");
    const auto mark = show(R"({"Widget": {}, "UIWorldPositionTracker": {}})");
    mark->get<UIWorldPositionTracker>()->setWorldTransform(fish);
    // Half the camera's size above the middle has to come out as 180 canvas units, whatever that
    // size is.
    fish.setPosition(Vec2(0, Camera::main()->size() / 2));
    runFrames();
    EXPECT_NEAR(glm::distance(mark->get<Widget>()->anchoredPosition(), Vec2(0, 180)), 0, 0.01f);
}

TEST_F(ListsAndTabsTest, AnEffectReturnsToItsPoolEachTimeItIsUsed)
{
    for (int round = 0; round < 3; ++round) {
        // Nothing here returns the effect; it has to go back by itself between 0.3 s and 0.6 s,
        // and then start afresh when popped again.
        const auto effect = GamePoolManager::instance().pop<UICommonEffect>(ePool::TapEffect);
        effect->initialize({1, 2, 0});
        runSeconds(0.3f);
        EXPECT_TRUE(effect->object().isActive());
        runSeconds(0.3f);
        EXPECT_FALSE(effect->object().isActive());
    }
}

TEST_F(ListsAndTabsTest, TheTickerShowsNewsAndThenFades)
{
    const auto ticker = show(R"({"extends": "UI/Notice/UIMacroNotice"})")->get<CanvasGroup>();
    EXPECT_EQ(ticker->alpha(), 0);
    MacroNoticeManager& news = MacroNoticeManager::instance();
    const RoutineHandle source = news.startRoutine(news.coUpdateNotice());
    ASSERT_TRUE(runUntil([&] { return ticker->alpha() == 1; }, 60));
    // Stopping the source keeps further news from prolonging the display, so the time until the
    // fade can be measured.
    source.stop();
    // The text is still fully visible after 4.9 s and has faded out by 5.6 s.
    runSeconds(4.9f);
    EXPECT_EQ(ticker->alpha(), 1);
    runSeconds(0.7f);
    EXPECT_EQ(ticker->alpha(), 0);
}

} // namespace
