/*
 * Checks screen-dependent components by setting a screen size, spawning them from JSON and reading
 * back the canvas match, anchors or text.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Touch.h"
#include "game/Components.h"
#include "game/shell/display/ScreenFit.h"
#include "tests/support/EngineTest.h"

namespace {

class DisplayHelpersTest : public EngineTest {
protected:
    DisplayHelpersTest() { registerGameComponents(); }
};

TEST_F(DisplayHelpersTest, TheCanvasMatchTurnsAtEachHelpersOwnRatio)
{
    // The rows sit on either side of a threshold: 1080/2160 is exactly 1/2 and 1920/1152 exactly
    // 5/3, and one pixel wider or lower flips the match from 0 to 1.
    const struct {
        std::string helper;
        Vec2 screen;
        float match;
    } cases[] = {
        {"AutoReferenceResolutionMatch", {1080, 2160}, 0},
        {"AutoReferenceResolutionMatch", {1081, 2160}, 1},
        {"CanvasMatchWidthOrHeight", {1920, 1152}, 0},
        {"CanvasMatchWidthOrHeight", {1920, 1151}, 1},
    };
    for (const auto& [helper, screen, match] : cases) {
        app().setScreenSize(screen);
        EXPECT_EQ(spawn(R"({"Canvas": {}, ")" + helper + R"(": {}})")->get<Canvas>()->match(), match) << helper;
    }
}

TEST_F(DisplayHelpersTest, TheSafeAreaMovesOnlyTheChosenAxis)
{
    app().setScreenSize({1000, 2000});
    const auto panel = spawn(R"({"Widget": {"anchor": "right"}, "SafeAreaApplyer": {"isWidth": false}})");
    // Vertically the area runs from 500 to 1500 of 2000, hence 0.25 and 0.75, while x keeps the
    // right anchor's 1.
    panel->get<SafeAreaApplyer>()->apply({100, 500, 800, 1000});
    EXPECT_EQ(panel->get<Widget>()->anchorMin(), Vec2(1, 0.25f));
    EXPECT_EQ(panel->get<Widget>()->anchorMax(), Vec2(1, 0.75f));
}

TEST_F(DisplayHelpersTest, TheReadoutSettlesOnTheFrameRate)
{
    spawn(R"({"FPSDisplay": {}})");
    runSeconds(2);
    EXPECT_EQ(visibleTexts(), std::vector<std::string>{"16.7 ms (60 fps)"});
}

} // namespace
