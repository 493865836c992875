/*
 * Checks colour conversion, picture resizing, screenshot sharing, mail links and API level parsing
 * on inputs with known results. The resizing cases go through resized, which builds a picture
 * whose red values tell where each pixel came from.
 */
#include "klib/core/platform/GraphicHelper.h"
#include "engine/system/Files.h"
#include "klib/core/platform/PlatformHelpers.h"
#include "klib/core/platform/Texture2DotColor.h"
#include "tests/support/EngineTest.h"

namespace KLib {
namespace {

using testing::ElementsAre;
using GraphicHelperTest = EngineTest;
using PlatformHelpersTest = EngineTest;

/// Resizes a picture whose pixel (x, y) has the red value 10 x + 40 y, and gives the red values.
std::vector<int> resized(int sourceSize, int width, int height, ImageFilterMode filter, bool flip = false)
{
    std::vector<Color> source;
    // The column is i % sourceSize and the row i / sourceSize. The largest value used, 30 + 120 =
    // 150 for size 4, still fits a colour byte.
    for (int i = 0; i < sourceSize * sourceSize; ++i)
        source.push_back({(i % sourceSize * 10 + i / sourceSize * 40) / 255.f, 0, 0, 1});
    const Picture picture = GraphicHelper::makeTexture(sourceSize, sourceSize, source);

    std::vector<int> reds;
    for (const Color& color : Texture2DotColor::ConvertTexture2Dots(picture, width, height, filter, flip))
        reds.push_back(static_cast<int>(std::lround(color.r * 255)));
    return reds;
}

TEST_F(GraphicHelperTest, ConvertsColours)
{
    // Of eight digits the first two are dropped: the alpha is 1, not 77 hex.
    EXPECT_EQ(GraphicHelper::hexToColor("77FF8000"), (Color{1, 128 / 255.f, 0, 1}));
    // Half of 255 is 127.5, which is cut to 7F rather than rounded to 80.
    EXPECT_EQ(GraphicHelper::colorToHex({1, 0.5f, 0, 0}), "FF7F00");
    EXPECT_ANY_THROW(GraphicHelper::hexToColor("#FF8000"));
}

TEST_F(GraphicHelperTest, ResizesWithEachFilter)
{
    // Nearest takes columns and rows 0 and 2, as in 2 * 10 + 2 * 40 = 100; the flip below swaps
    // the two rows.
    EXPECT_THAT(resized(4, 2, 2, ImageFilterMode::Nearest), ElementsAre(0, 20, 80, 100));
    EXPECT_THAT(resized(4, 2, 2, ImageFilterMode::Nearest, true), ElementsAre(80, 100, 0, 20));
    // The 75 is the mean of the four middle pixels 50, 60, 90 and 100.
    EXPECT_THAT(resized(4, 2, 2, ImageFilterMode::Average), ElementsAre(0, 15, 60, 75));
    EXPECT_THAT(resized(2, 4, 1, ImageFilterMode::Nearest), ElementsAre(0, 0, 10, 10));
    EXPECT_THAT(resized(2, 4, 1, ImageFilterMode::Biliner), ElementsAre(0, 5, 10, 10));
    EXPECT_THAT(Texture2DotColor::ConvertTexture2Dots(Sprite(), 2, 2, ImageFilterMode::Nearest, false), ElementsAre());
}

TEST_F(GraphicHelperTest, SharesAScreenshotAndCallsBackEvenWhenThereIsNone)
{
    int answers = 0;
    Component& host = Object::create("Host").add<Component>();
    GraphicHelper::shareScreenShotAndroid(host, "My tank", "Look", "shot.png", [&] { ++answers; });
    // No picture can be written to this path, so an error is logged, yet the callback still has to
    // run.
    GraphicHelper::shareScreenShotAndroid(host, "My tank", "Look", "lock/shot.png", [&] { ++answers; });
    runFrames(2);

    EXPECT_EQ(answers, 2);
    EXPECT_EQ(Picture::decode(readFile(dataDir() / "shot.png").value()).value().width, 1280);
    EXPECT_TRUE(logged("Share " + (dataDir() / "shot.png").string()));
    EXPECT_TRUE(logged("Not exist screen shopt"));
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("Fail CaptureScreenShot")));
}

TEST_F(PlatformHelpersTest, ComposesMailAndReadsApiLevels)
{
    Mail().send("help@example.com", "Two words", "1+1&more");
    EXPECT_TRUE(logged("Open mailto:help@example.com?subject=Two%20words&body=1%2B1%26more"));

    EXPECT_EQ(AndroidHelper::getApiLevel("OS 8.0 / API-26 (a-b)"), 26);
    // The number counts only when it is all digits and a blank follows it; otherwise the level is
    // 0.
    for (const char* description : {"Linux 6.1", "API-26", "API-2x6 "})
        EXPECT_EQ(AndroidHelper::getApiLevel(description), 0) << description;
}

} // namespace
} // namespace KLib
