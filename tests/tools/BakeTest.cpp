/*
 * Bakes small made-up sources from one temporary folder into another, then checks the result by
 * drawing it or by reading the baked files. A test writes sources with put and calls bake, which
 * returns the faults. The engine's asset folder is the bake's output folder, so a sprite or table
 * can be looked up there only after a bake.
 */
#include "tools/bake/Bake.h"

#include "engine/core/Assets.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "game/shell/text/Languages.h"
#include "klib/core/data/AES.h"
#include "tests/engine/graphics/PictureTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string Key = std::string(43, 'A') + '=', Iv = std::string(22, 'A') + "==";

class BakeTest : public PictureTest {
protected:
    BakeTest()
    {
        put("Settings/Cipher.json", Json{{"key", Key}, {"iv", Iv}}.dump());
        Assets::setFolder(m_assets.path());
    }

    void put(const std::string& source, const std::string& text)
    {
        writeFileAtomically(m_content.path() / source, text);
    }
    std::vector<std::string> bake() { return bake::bakeContent(m_content.path(), m_assets.path()); }
    fs::path asset(const std::string& name) const { return m_assets.path() / name; }
    // The iv goes before the key. Both are strings, so swapped arguments would still compile.
    std::string decrypted(const std::string& name) { return KLib::AES::Decode(readFile(asset(name)).value(), Iv, Key); }

    static std::string svg(const std::string& body, const std::string& attributes = "")
    {
        // The attributes land on the root element, and the space that ends the raw string keeps
        // them apart from viewBox.
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" viewBox="0 0 400 200" )" +
               attributes + '>' + body + "</svg>";
    }

    TempFolder m_content, m_assets;
};

TEST_F(BakeTest, ADrawingAndItsPartsAppearAroundTheirPivots)
{
    put("Art/Crew/sailor.svg", svg(R"(<rect x="100" y="100" width="100" height="50" fill="#f00"/>
        <g id="hat" data-pivot="300 50"><rect x="300" width="100" height="50" fill="#00f"/></g>)",
                                   R"(data-pivot="100 150" data-scale="0.5")"));
    ASSERT_THAT(bake(), IsEmpty());
    // A hundred drawing units make one unit of the scene. About the pivot (100, 150) the body
    // covers x 0 to 1 and y 0 to 0.5, and the hat x 2 to 3 and y 1 to 1.5. The child draws the hat
    // about its own pivot, mirrored: at (-2, -3) it covers x -3 to -2 and y -3 to -2.5. A body
    // drawn with it would show at x -1 to 0 and y -4 to -3.5, where the last check looks.
    spawn(R"({"SpriteRenderer": {"sprite": "sailor"}, "children": {
        "Hat": {"position": [-2, -3], "SpriteRenderer": {"sprite": "sailor.hat", "flipX": true}}}})");
    shoot();
    EXPECT_EQ(Sprite::find("sailor").size(), Vec2(400, 200));
    EXPECT_THAT(pixelAt(0.15f, 0.15f), isNear(255, 0, 0));
    EXPECT_THAT(pixelAt(-0.15f, 0.15f), isNear(0, 0, 0));
    EXPECT_THAT(pixelAt(0.15f, -0.15f), isNear(0, 0, 0));
    EXPECT_THAT(pixelAt(2.5f, 1.25f), isNear(0, 0, 255));
    EXPECT_THAT(pixelAt(-2.5f, -2.75f), isNear(0, 0, 255));
    EXPECT_THAT(pixelAt(-0.5f, -3.75f), isNear(0, 0, 0)) << "the body is no part of the hat";
}

TEST_F(BakeTest, FineDetailDrawnSmallBlendsInsteadOfFlickering)
{
    // Dashes and gaps of 2 units each leave half the area white. Blended over black that is 255 /
    // 2, about 128, where unblended sampling would pick white or black.
    put("Art/Fish/zebra.svg", svg(R"(<path d="M0 100H400" stroke="#fff" stroke-width="200" stroke-dasharray="2"/>)"));
    ASSERT_THAT(bake(), IsEmpty());
    spawn(R"({"scale": 1.3, "SpriteRenderer": {"sprite": "zebra"}})");
    shoot();
    for (int x = 30; x < 70; ++x)
        ASSERT_THAT(pixel(x, 50), isNear(128, 128, 128, 10)) << x;
}

TEST_F(BakeTest, MoreArtThanTheDeviceHoldsStillDrawsRight)
{
    // Each is 2000 x 1000 texels, of which the device's cache takes three.
    constexpr int Count = 5;
    for (int i = 0; i < Count; ++i)
        put(format("Art/A/big{0}.svg", i),
            svg(format(R"x(<rect width="400" height="200" fill="rgb({0},0,0)"/>)x", 50 * (i + 1)),
                R"(data-scale="5")"));
    ASSERT_THAT(bake(), IsEmpty());
    Display::current().drawOverlay.connect(m_camera, [](Painter& painter) {
        // Each sprite starts 20 further right and covers the rest of the one before, so a strip of
        // each stays visible: image 2 shows from 40 to 60 and is probed at 50.
        for (int i = 0; i < Count; ++i)
            painter.drawSprite(Sprite::find(format("big{0}", i)), {}, {20.f * i, 0, 2000, 1000});
        painter.drawSprite({}, {}, {0, 90, 100, 10});
    });
    for (int time = 0; time < 2; ++time) {
        shoot();
        for (int i = 0; i < Count; ++i)
            EXPECT_THAT(pixel(20 * i + 10, 50), isNear(50 * (i + 1), 0, 0));
        EXPECT_THAT(pixel(50, 95), isNear(255, 255, 255));
        EXPECT_GT(Display::current().drawCalls(), 1);
    }
}

TEST_F(BakeTest, LanguagesBecomeColumnsAndFallBackToEnglish)
{
    put("Strings/En.json", R"({"10": "Ten \"fish\"", "9": "Nine"})");
    put("Strings/Fr.json", R"({"9": "Neuf"})");
    put("Strings/Kr.json", R"({"9": "아홉"})");
    put("Table/RodTable.json", R"([{"id": 1}])");
    ASSERT_THAT(bake(), IsEmpty());

    const Json table = Json::parse(decrypted("Table/StringTable.txt"));
    // The id, then a column a language.
    std::vector<Json> nine(std::size(AllLanguages) + 1, "Nine");
    // The source lists 10 before 9, and 9 has to come out first, so rows are ordered by number and
    // not as text. Languages without a text of their own keep the English one.
    nine[0] = 9, nine[1 + int(eLanguage::Kr)] = "아홉", nine[1 + int(eLanguage::Fr)] = "Neuf";
    EXPECT_EQ(std::vector<Json>(table.at(0).begin(), table.at(0).end()), nine);
    EXPECT_EQ(table.at(1).at("Fr"), "Ten \"fish\"");
    EXPECT_EQ(decrypted("Table/RodTable.txt"), R"([{"id": 1}])");
    EXPECT_FALSE(fs::exists(asset("Table/RodTable.json")));
}

TEST_F(BakeTest, RemakesWhatChangedAndRemovesWhatIsGone)
{
    for (const char* source : {"Art/Same/a.svg", "Art/Changed/b.svg", "Art/Gone/c.svg"})
        put(source, svg(R"(<circle r="90"/>)"));
    put("UI/Gone.json", "{}");
    ASSERT_THAT(bake(), IsEmpty());
    // Backdating by an hour makes a rewrite visible even if both bakes fall within one tick of the
    // file clock.
    const auto longAgo = fs::last_write_time(asset("Art/Same.atlas")) - std::chrono::hours(1);
    for (const char* atlas : {"Art/Same.atlas", "Art/Changed.atlas"})
        fs::last_write_time(asset(atlas), longAgo);

    put("Art/Changed/b.svg", svg(R"(<circle r="80"/>)"));
    fs::remove(m_content.path() / "Art/Gone/c.svg");
    fs::remove(m_content.path() / "UI/Gone.json");
    ASSERT_THAT(bake(), IsEmpty());
    EXPECT_EQ(fs::last_write_time(asset("Art/Same.atlas")), longAgo);
    EXPECT_NE(fs::last_write_time(asset("Art/Changed.atlas")), longAgo);
    EXPECT_FALSE(fs::exists(asset("Art/Gone.atlas")) || fs::exists(asset("UI/Gone.json")) || Sprite::find("c"));
}

TEST_F(BakeTest, ABrokenFileIsNamedEveryTime)
{
    put("Art/A/twin.svg", svg(""));
    // The twin above stays in place for Art/B/twin.svg to clash with. A data-scale of 6 would make
    // 400 x 6 = 2400 texels, more than the 2040 that the fault names.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Art/A/torn.svg", "<svg><g></svg>", "line 1"},
        {"Art/A/pivot.svg", svg("", R"(data-pivot="1")"), "data-pivot"},
        {"Art/A/huge.svg", svg("", R"(data-scale="6")"), "2040"},
        {"Art/A/words.svg", svg("<text>Hi</text>"), "<text>"},
        {"Art/B/twin.svg", svg(""), "Art/A/twin.svg"},
        {"Art/A/Fish-Cod.svg", svg(""), "lower_snake_case"},
        {"Art/A/fish__cod.svg", svg(""), "lower_snake_case"},
        {"Art/A/mouth.svg", svg("", R"(data-mouth="216 115")"), "data-mouth: nothing reads it"},
        {"Table/RodTable.json", "[{},]", "line 1"},
        {"Strings/En.json", R"({"one": "x"})", "one"},
        {"Strings/Xx.json", "{}", "language"},
    };
    for (const auto& [source, text, hint] : cases) {
        put(source, text);
        // The second bake must report the fault again, so a failed source may not be remembered as
        // done. ElementsAre also demands that it is the only fault.
        for (int time = 0; time < 2; ++time)
            EXPECT_THAT(bake(), ElementsAre(AllOf(HasSubstr(source + ": "), HasSubstr(hint))));
        fs::remove(m_content.path() / source);
    }
    EXPECT_THAT(bake(), IsEmpty());
}

TEST_F(BakeTest, ADamagedAtlasIsReportedOnceAndDrawsNothing)
{
    put("Art/A/block.svg", svg(R"(<rect width="400" height="200" fill="#fff"/>)"));
    ASSERT_THAT(bake(), IsEmpty());
    fs::resize_file(asset("Art/A.atlas"), 10);
    spawn(R"({"SpriteRenderer": {"sprite": "block"}})");
    shoot();
    shoot();
    // Two frames asked for the sprite, yet one error is expected.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Art/A")));
    EXPECT_THAT(pixelAt(0, 0), isNear(0, 0, 0));
}

} // namespace
} // namespace engine
