#include "game/ui/tutorial/TutorialLayout.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Canvas.h"
#include "game/data/tables/GoalTables.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/window/UIGameWindow.h"
#include "tests/play/PlayTest.h"
#include "tools/drive/Tour.h"

#include <set>

namespace {

struct Part {
    std::string name;
    Rect rect;
};

/// In pixels, whatever the canvas.
Rect screenRectOf(Widget& widget)
{
    const Ref<Canvas> canvas = Canvas::rootOf(widget.object());
    const Rect world = widget.worldRect();
    return Rect::between(canvas->worldToScreen(world.min()), canvas->worldToScreen(world.max()));
}

void addPart(std::vector<Part>& parts, const Ref<Object>& root, const char* path, const std::string& name)
{
    const Ref<Object> found = root ? root->find(path) : nullptr;
    if (found && found->isActive())
        parts.push_back({name, screenRectOf(*found->get<Widget>())});
}

/// Every step over the screen that it comes on, on screens from 4:3 to 21:9.
class TutorialLayoutTest : public PlayTest, public testing::WithParamInterface<Vec2> {
protected:
    TutorialLayoutTest() : PlayTest({.size = GetParam()}) {}
};

TEST_P(TutorialLayoutTest, NeitherTheBoxNorTheHandNorSkipCoversTheTargetTheTitleOrTheCloseButton)
{
    std::set<int> seen;
    gallery::tourSteps(game(), [&](const std::string& sight) {
        SCOPED_TRACE(sight);
        const Ref<Tutorial> step = TutorialManager::instance().current();
        ASSERT_TRUE(step);
        seen.insert(step->tableId());

        std::vector<Part> pieces, sights;
        addPart(pieces, step->object(), "Guide", "Grandpa Finn's box");
        addPart(pieces, step->object(), "Pointer/Reach/Hand", "the hand");
        addPart(pieces, step->object(), "SkipButton", "Skip");
        const std::string& tag = step->tutorialRow().tagName;
        if (const Ref<Object> target = tag == "null" ? nullptr : Stage::current().findWithTag(tag))
            sights.push_back({"the target " + tag, screenRectOf(*target->get<Widget>())});
        const Ref<UIGameWindow> window = gameUI().getLastWindow<UIGameWindow>();
        addPart(sights, window ? Ref(&window->object()) : nullptr, "Panel/Title", "the window's title");
        addPart(sights, window ? Ref(&window->object()) : nullptr, "Panel/CloseButton", "the close button");

        for (const Part& piece : pieces)
            for (const Part& shown : sights)
                EXPECT_EQ(TutorialLayout::overlap(piece.rect, shown.rect), 0) << piece.name << " covers " << shown.name;
    });
    const std::vector<int> ids = tableOf<TutorialTable>().getIds();
    EXPECT_EQ(seen, std::set<int>(ids.begin(), ids.end()));
}

INSTANTIATE_TEST_SUITE_P(Screen, TutorialLayoutTest, testing::Values(Vec2(800, 600), Vec2(1280, 720), Vec2(2560, 1080)),
                         [](const auto& info) { return format("{0}x{1}", info.param.x, info.param.y); });

} // namespace
