/*
 * Builds small widget trees from JSON, captures the screen and checks the picture itself.
 * capture() fills m_picture, and pixel() and litPixels() read only that, so a change shows in them
 * after the next capture() and not before. Where the picture cannot tell, the tests count draw
 * calls, rasterised glyphs or calls of a slow Graphic.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/text/GlyphCache.h"
#include "tests/engine/ui/UiTest.h"

#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

class UiDrawingTest : public UiTest {
protected:
    void capture() { m_picture = Display::current().captureScreen(); }

    /// Red, green and blue at a distance from the middle of the screen, y up, in steps of a quarter.
    std::array<int, 3> pixel(int x, int y) const
    {
        // Rows are stored from the top, four bytes a pixel. At 1280 by 720, pixel(100, 100) reads
        // row 360 - 100 = 260 and column 640 + 100 = 740.
        const auto* at =
            &m_picture.pixels[4 * ((m_picture.height / 2 - y) * m_picture.width + m_picture.width / 2 + x)];
        // Rounds 0 to 255 to 0 to 4, so 255 gives 4 and 128 gives 2; small differences in blending
        // do not matter.
        return {(at[0] + 32) / 64, (at[1] + 32) / 64, (at[2] + 32) / 64};
    }

    int litPixels() const
    {
        int lit = 0;
        // Red alone decides, so white, red and orange count as lit, and black and blue do not.
        for (size_t red = 0; red < m_picture.pixels.size(); red += 4)
            lit += m_picture.pixels[red] > 128;
        return lit;
    }

    Picture m_picture;
};

TEST_F(UiDrawingTest, MasksGroupsAndOrderReachTheScreen)
{
    // The red reaches 150 units out, but the mask cuts it at 50. Half spans 20 to 180 and mixes
    // with the red at 40, while Lifted has its own canvas, so it escapes the mask and lies over
    // Half.
    build(R"("Masked": {"Widget": {"size": 100}, "Mask": {}, "children": {
                 "Red": {"Widget": {"size": 300}, "Image": {"color": "#ff0000"}},
                 "Lifted": {"Widget": {"at": [100, 100], "size": 20}, "Canvas": {"order": 1}, "Image": {}}}},
             "Half": {"Widget": {"at": [100, 100], "size": 160}, "CanvasGroup": {"alpha": 0.5}, "Image": {"color": "#0000ff"}})");
    capture();
    EXPECT_THAT(pixel(0, 0), ElementsAre(4, 0, 0));
    EXPECT_THAT(pixel(-60, 0), ElementsAre(0, 0, 0));
    EXPECT_THAT(pixel(40, 40), ElementsAre(2, 0, 2));
    EXPECT_THAT(pixel(100, 100), ElementsAre(4, 4, 4));
}

TEST_F(UiDrawingTest, ParticlesTakeTheirPlaceInTheTreeAndAreMeasuredInCanvasUnits)
{
    spawn(R"({"Camera": {"size": 5}, "position": [70, -9]})");
    build(R"("Sparks": {"position": [100, 0], "ParticleSystem":
                 {"sprite": "ui_white", "size": 80, "lifetime": 9, "duration": 9, "bursts": [{"time": 0, "count": 1}]}},
             "Over": {"Widget": {"at": [140, 0], "size": [80, 200]}, "Image": {"color": "#000000"}})");
    runFrames(2);
    capture();
    EXPECT_THAT(pixel(80, 0), ElementsAre(4, 4, 4));
    // The particle spans 60 to 140 across and Over hides it from 100 on, which leaves 40 by 80.
    EXPECT_NEAR(litPixels(), 40 * 80, 200);
}

TEST_F(UiDrawingTest, WorldTextGrowsWithTheCamera)
{
    const Ref<Object> camera = spawn(R"({"Camera": {"size": 7.2}})");
    spawn(R"({"position": [0, 1], "WorldText": {"text": "█", "size": 100}})");
    capture();
    EXPECT_THAT(pixel(0, 50), ElementsAre(4, 4, 4));
    const int lit = litPixels();
    // Half the camera size doubles width and height, so four times the pixels light up.
    camera->get<Camera>()->setSize(3.6f);
    capture();
    EXPECT_NEAR(litPixels(), 4 * lit, lit / 4);
}

TEST_F(UiDrawingTest, FillsGrowFromTheirSide)
{
    // Each point lies in the quarter that is filled first: right starts at the left edge, and
    // clockwise starts at the top. A quarter of 100 by 100 is 2500 pixels.
    const std::tuple<const char*, int, int> litQuarters[] = {{"right", -40, 10},    {"left", 40, 10},
                                                             {"up", 10, -40},       {"down", 10, 40},
                                                             {"clockwise", 45, 45}, {"anticlockwise", -45, 45}};
    for (const auto& [fill, x, y] : litQuarters) {
        build(std::string(R"("A": {"Widget": {"size": 100}, "Image": {"fillAmount": 0.25, "fill": ")") + fill + "\"}}");
        capture();
        EXPECT_THAT(pixel(x, y), ElementsAre(4, 4, 4)) << fill;
        EXPECT_NEAR(litPixels(), 2500, 60) << fill;
        // Otherwise the quarters of earlier cases would be counted too.
        m_canvas->object().destroy();
    }
}

TEST_F(UiDrawingTest, AButtonSquashesWhileTimeStandsStillAndGreysOut)
{
    build(R"("A": {"Widget": {"size": 200}, "Button": {}, "Image": {"color": "#ff8000"}})");
    // With game time stopped, the button has to animate by another clock.
    Time::setScale(0);
    press({640, 360});
    runSeconds(0.2f);
    capture();
    // Pressed, the button shrinks to 0.92 of its size: 200 * 0.92 = 184.
    EXPECT_NEAR(litPixels(), 184 * 184, 400);
    release();
    runSeconds(0.5f);
    capture();
    EXPECT_EQ(litPixels(), 200 * 200);

    get<Button>("A").setInteractable(false);
    capture();
    EXPECT_THAT(pixel(0, 0), ElementsAre(2, 2, 2));
}

TEST_F(UiDrawingTest, TextIsRasterisedOnlyForNewPixelSizes)
{
    build(R"("Text": {"Widget": {"size": [400, 60]}, "Label": {"text": "Nice catch!", "size": 40, "outline": 3}})");
    const GlyphCache& cache = GlyphCache::current();
    EXPECT_EQ(cache.rasterised(), 0);
    capture();
    const int lit = litPixels();
    EXPECT_GT(lit, 1000);

    const auto animate = [&] {
        for (int i = 1; i <= 12; ++i) {
            object("Text").setLocalScale(Vec2(1 + i * 0.031f));
            get<Label>("Text").setColor({1, i / 12.f, 1, i / 12.f});
            Display::current().drawFrame();
        }
    };
    const int atRest = cache.rasterised();
    animate();
    // Twelve scales, from 1.031 to 1.372, may cost no more glyphs than the first drawing did.
    EXPECT_LE(cache.rasterised(), 2 * atRest);

    const int before = cache.rasterised();
    // Back to scale 1, so that only the doubled screen calls for new glyphs.
    object("Text").setLocalScale(Vec2(1));
    app().setScreenSize({2560, 1440});
    capture();
    EXPECT_GT(cache.rasterised(), before);
    EXPECT_NEAR(litPixels(), 4 * lit, lit / 2);
}

TEST_F(UiDrawingTest, WhatIsSlowToAppearIsSpreadOverFramesButNeverMissingFromACapture)
{
    struct Slow : Graphic {
        void draw(Painter&, const UiState&) override
        {
            ++draws;
            std::this_thread::sleep_for(std::chrono::milliseconds(11));
        }
        int draws = 0;
    };
    build(R"("A": {"Widget": {}}, "B": {"Widget": {}}, "C": {"Widget": {}}, "D": {"Widget": {}})");
    std::vector<Ref<Slow>> slow;
    for (const char* name : {"A", "B", "C", "D"})
        slow.emplace_back(object(name).add<Slow>());
    const auto draws = [&] { return std::array{slow[0]->draws, slow[1]->draws, slow[2]->draws, slow[3]->draws}; };
    Display::current().drawFrame();
    Display::current().drawFrame();
    // One draw of 11 ms uses up a frame's share for new parts: the first frame draws A, the second
    // A again and B.
    EXPECT_THAT(draws(), ElementsAre(2, 1, 0, 0));
    capture();
    EXPECT_THAT(draws(), ElementsAre(3, 2, 1, 1));
}

// A panel that waits faded out is drawn meanwhile as far as its art needs, one slow part a frame and with nothing
// reaching the screen, and then comes in whole in one frame.
TEST_F(UiDrawingTest, WhatWaitsUnseenIsMadeReadyAndThenAppearsWhole)
{
    struct Slow : Graphic {
        void draw(Painter& painter, const UiState& state) override
        {
            ++draws;
            std::this_thread::sleep_for(std::chrono::milliseconds(11));
            painter.drawSprite({}, state.toScreen, widget().rect(), {Color{1, 0, 0, state.alpha}});
        }
        int draws = 0;
    };
    build(R"("Panel": {"Widget": {"fill": 0}, "CanvasGroup": {"alpha": 0}, "children": {
                 "A": {"Widget": {"at": [-300, 0], "size": 100}}, "B": {"Widget": {"at": [-100, 0], "size": 100}},
                 "C": {"Widget": {"at": [100, 0], "size": 100}}, "D": {"Widget": {"at": [300, 0], "size": 100}}}})");
    std::vector<Ref<Slow>> slow;
    for (const char* name : {"Panel/A", "Panel/B", "Panel/C", "Panel/D"})
        slow.emplace_back(object(name).add<Slow>());
    const auto draws = [&] { return std::array{slow[0]->draws, slow[1]->draws, slow[2]->draws, slow[3]->draws}; };
    Display::current().drawFrame();
    // The measure for a screen that gets nothing from the panel, as alpha 0 keeps it hidden.
    const int emptyFrameCalls = Display::current().drawCalls();
    prepareUi(object("Panel"));
    for (int frame = 1; frame <= 4; ++frame) {
        Display::current().drawFrame();
        // Counts the parts drawn exactly once: each frame adds one, and a part drawn a second time
        // would drop out of the count.
        EXPECT_EQ(std::ranges::count(draws(), 1), frame);
        EXPECT_EQ(Display::current().drawCalls(), emptyFrameCalls) << "the screen got what was made ready";
    }

    get<CanvasGroup>("Panel").setAlpha(1);
    Display::current().drawFrame();
    EXPECT_THAT(draws(), ElementsAre(2, 2, 2, 2));
    EXPECT_GT(Display::current().drawCalls(), emptyFrameCalls);
}

TEST_F(UiDrawingTest, CaptionsShareABatchButStayUnderWhatCoversThem)
{
    build(
        R"("Row": {"RowLayout": {"spacing": 10}}, "Cover": {"active": false, "Widget": {"fill": 0}, "Image": {"color": "#000000"}})");
    for (int i = 0; i < 5; ++i)
        spawn(R"({"extends": "UI/Common/GoldButton", "children": {"Text": {"Label": {"text": "Sell"}}}})",
              object("Row"));
    capture();
    capture();
    // Five buttons with captions would need more calls if each caption broke the batch.
    EXPECT_LE(Display::current().drawCalls(), 3);

    object("Cover").setActive(true);
    capture();
    // Captions batched across buttons must still lie below Cover, which leaves no lit pixel.
    EXPECT_EQ(litPixels(), 0);
}

} // namespace
