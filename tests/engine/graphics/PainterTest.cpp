/*
 * Draws small scenes through the Painter, captures the screen and checks single pixels, whole
 * pictures or the number of draw calls. A test hands shoot() a drawing function, which runs as the
 * camera's overlay during the capture; the result lands in m_picture, where pixel() reads it, so
 * checks must follow the shot. Positions on the screen count from the lower left corner, while the
 * rows given to paint() count from the top. The PNG test at the end needs no shot.
 */
#include "engine/graphics/Texture.h"
#include "tests/engine/graphics/PictureTest.h"

namespace engine {
namespace {

constexpr std::uint32_t Red = 0xff0000ff, Green = 0x00ff00ff, Blue = 0x0000ffff;

class PainterTest : public PictureTest {
protected:
    // Hides the base shoot(). The overlay is cleared first because a test may shoot several times,
    // and an earlier function would otherwise draw again through references to locals that are
    // gone.
    void shoot(std::function<void(Painter&)> draw)
    {
        Display::current().drawOverlay.clear();
        Display::current().drawOverlay.connect(m_camera, std::move(draw));
        PictureTest::shoot();
    }

    // The data is copied before the change, so the sprite passed in keeps its own values.
    static Sprite changed(const Sprite& sprite, const std::function<void(Sprite::Data&)>& change)
    {
        auto data = std::make_shared<Sprite::Data>(sprite.data());
        change(*data);
        return Sprite(data);
    }
};

// The software renderer has no premultiplied blending, so it takes another road to the same picture.
class BlendTest : public PainterTest, public testing::WithParamInterface<const char*> {
protected:
    // SDL reads this variable when it creates a renderer, so a value set later has no effect on
    // one that exists.
    BlendTest() { setenv("SDL_RENDER_DRIVER", GetParam(), 1); }
    ~BlendTest() override { unsetenv("SDL_RENDER_DRIVER"); }
};

TEST_P(BlendTest, CoversAddsGreysAndClips)
{
    // An alpha of 0x80 is 128/255, about 0.502. Over red this leaves 255 * 0.498 = 127 of the red
    // and adds 128 of green.
    const Sprite halfGreen = Sprite::fromPicture(paint(4, 4, [](int, int) { return 0x00ff0080; }));
    const Sprite blueOverRed = Sprite::fromPicture(paint(8, 8, [](int, int y) { return y < 4 ? Blue : Red; }));
    shoot([&](Painter& painter) {
        painter.drawSprite({}, {}, {0, 0, 100, 20}, {{1, 0, 0, 1}});
        painter.drawSprite(halfGreen, {}, {0, 0, 20, 20});
        // Additive blending leaves the red below at 255 and adds green at 0.502 * 0.5 of full
        // strength, which is 64.
        painter.drawSprite(halfGreen, {}, {20, 0, 20, 20}, {{1, 1, 1, 0.5f}, Blend::Additive});
        painter.drawSprite(blueOverRed, {}, {0, 30, 20, 40});
        // Grey weighs the channels by brightness: pure red counts 0.299, and 255 * 0.299 = 76.
        painter.drawSprite(blueOverRed, {}, {20, 30, 20, 40}, {.grey = 1});
        painter.pushClip({50, 60, 40, 30});
        // Nested clips intersect: x 50 to 90 with 70 to 170, and y 60 to 90 with 0 to 100, leave x
        // 70 to 90 and y 60 to 90. The checks below probe both sides of each edge.
        painter.pushClip({70, 0, 100, 100});
        painter.drawSprite({}, {}, {0, 0, 100, 100});
        painter.popClip();
        painter.popClip();
        // Lies outside both clips, so it shows up only if the two pops have restored the full
        // screen.
        painter.drawSprite({}, {}, {0, 90, 10, 10});
    });
    EXPECT_THAT(pixel(10, 10), isNear(127, 128, 0));
    EXPECT_THAT(pixel(30, 10), isNear(255, 64, 0));
    EXPECT_THAT(pixel(10, 65), isNear(0, 0, 255));
    EXPECT_THAT(pixel(10, 35), isNear(255, 0, 0));
    EXPECT_THAT(pixel(30, 35), isNear(76, 76, 76));
    for (const auto& [x, y] : {std::pair{70, 60}, {89, 89}, {5, 95}})
        EXPECT_THAT(pixel(x, y), isNear(255, 255, 255)) << x << ',' << y;
    for (const auto& [x, y] : {std::pair{69, 70}, {90, 70}, {80, 59}, {80, 90}})
        EXPECT_THAT(pixel(x, y), isNear(0, 0, 0)) << x << ',' << y;
}

INSTANTIATE_TEST_SUITE_P(Renderers, BlendTest, testing::Values("opengl", "software"));

TEST_F(PainterTest, TransparentPixelsLeaveNoDarkFringe)
{
    // Pixel 50 lies halfway between the two texels. Filtering colour and alpha separately would
    // give half grey at half alpha, about 191 on white; premultiplied colour gives 0.5 + 0.5 = 1,
    // which stays white.
    const Sprite edge = Sprite::fromPicture(paint(2, 1, [](int x, int) { return x == 0 ? 0xffffffff : 0; }));
    m_camera->setBackground(Color::white());
    shoot([&](Painter& painter) { painter.drawSprite(edge, {}, {0, 0, 100, 100}); });
    EXPECT_THAT(pixel(50, 50), isNear(255, 255, 255));
}

TEST_F(PainterTest, ALargeSpriteLooksTheSameWhenItsPlainPatchesAreDrawnWithoutTexture)
{
    app().setScreenSize({900, 600});
    // A background unlike the sprites makes a gap between two patches visible.
    m_camera->setBackground({0.9f, 0.1f, 0.6f, 1});
    // Maps x to 900 - x. Together with the fractional rectangle below, it puts patch edges between
    // screen pixels and reverses their order.
    const Affine mirrored{{-1, 0}, {0, 1}, {900, 0}};
    for (const char* name : {"ui_panel", "kelp_ridge_far"}) {
        const Sprite baked = Sprite::find(name);
        // Built from the picture alone, this sprite carries no patches. Size, content and border
        // are copied over so that both versions cover the same place.
        const Sprite whole = changed(Sprite::fromPicture(baked.picture()), [&](Sprite::Data& data) {
            data.size = baked.size();
            data.content = baked.data().content;
            data.border = baked.data().border;
        });
        // The translucent paint would reveal patches that overlap, since the shared pixels would
        // be blended twice.
        for (const Paint& paint : {Paint{}, Paint{{1, 0.5f, 1, 0.7f}}}) {
            const auto draw = [&](const Sprite& sprite) {
                shoot([&](Painter& painter) {
                    painter.drawSliced(sprite, mirrored, {-30.3f, 20.6f, 900, 550}, paint);
                });
                return std::pair(m_picture.pixels, Display::current().drawCalls());
            };
            const auto [expected, wholeCalls] = draw(whole);
            const auto [patched, patchedCalls] = draw(baked);
            // Without this check, a baked sprite that lost its patches would match the whole one
            // and the comparison would prove nothing.
            EXPECT_GT(patchedCalls, wholeCalls) << name << " was not drawn in patches";
            int furthest = 0;
            for (size_t i = 0; i < expected.size(); ++i)
                furthest = std::max(furthest, std::abs(expected[i] - patched[i]));
            EXPECT_LE(furthest, 4) << name;
        }
    }
}

TEST_F(PainterTest, NineSliceKeepsItsBorderAndShrinksItToFit)
{
    const Picture frame = paint(30, 30, [](int x, int y) { return x < 10 || y < 5 ? Red : Green; });
    // The side borders are 10 wide and those at top and bottom 5 high. Plain stretching to 100 by
    // 60 would make the red 33 wide and 10 high, so the pixels at x 16 and y 90 tell slicing from
    // stretching.
    const Sprite panel = changed(Sprite::fromPicture(frame), [](auto& data) { data.border = {10, 5, 10, 5}; });
    shoot([&](Painter& painter) {
        painter.drawSliced(panel, {}, {0, 40, 100, 60});
        // A width of 10 cannot hold two borders of 10, so each shrinks to 5: red from x 50 to 55,
        // green from 55 to 60, and nothing spills out at 48.
        painter.drawSliced(panel, {}, {50, 0, 10, 30});
    });
    EXPECT_THAT(pixel(8, 60), isNear(255, 0, 0));
    EXPECT_THAT(pixel(16, 60), isNear(0, 255, 0));
    EXPECT_THAT(pixel(50, 96), isNear(255, 0, 0));
    EXPECT_THAT(pixel(50, 90), isNear(0, 255, 0));
    EXPECT_THAT(pixel(52, 10), isNear(255, 0, 0));
    EXPECT_THAT(pixel(57, 10), isNear(0, 255, 0));
    EXPECT_THAT(pixel(48, 10), isNear(0, 0, 0));
}

TEST_F(PainterTest, ATrimmedSpriteKeepsItsPlaceAndHidesItsNeighbours)
{
    auto page = std::make_shared<Texture>(30, 30);
    page->update(0, 0, paint(30, 30, [](int x, int y) { return x / 10 == 1 && y / 10 == 1 ? Green : Red; }));
    // The cut stays one pixel inside the green tile, so filtering at its edge does not reach the
    // red neighbours.
    const Sprite trimmed = changed(cutSprite(page, {11, 11, 8, 8}), [](auto& data) {
        // The trimmed part starts at half the width and is a quarter wide and half high. In a 100
        // by 100 rectangle it covers x 50 to 75 and y 0 to 50, and the rest stays empty.
        data.content = {0.5f, 0, 0.25f, 0.5f};
    });
    const Vertex sheet[] = {
        {{0, 0}, {}, {0, 0}}, {{100, 0}, {}, {1, 0}}, {{0, 100}, {}, {0, 1}}, {{100, 100}, {}, {1, 1}}};
    for (const bool asMesh : {false, true}) {
        shoot([&](Painter& painter) {
            // The mesh spans the same rectangle with coordinates from 0 to 1 over the untrimmed
            // sprite, so it must leave out what lies beyond the content instead of sampling the
            // page there.
            asMesh ? painter.drawGrid(trimmed, {}, sheet, 2) : painter.drawSprite(trimmed, {}, {0, 0, 100, 100});
        });
        EXPECT_THAT(pixel(51, 1), isNear(0, 255, 0));
        EXPECT_THAT(pixel(73, 48), isNear(0, 255, 0));
        for (const auto& [x, y] : {std::pair{45, 25}, {80, 25}, {60, 55}})
            EXPECT_THAT(pixel(x, y), isNear(0, 0, 0)) << x << ',' << y;
    }
}

TEST_F(PainterTest, ATextureCanChangeBetweenTwoDraws)
{
    auto cache = std::make_shared<Texture>(8, 8);
    const Sprite slot = cutSprite(cache, {2, 4, 4, 4});
    shoot([&](Painter& painter) {
        cache->update(2, 4, paint(4, 4, [](int, int) { return Red; }));
        painter.drawSprite(slot, {}, {0, 0, 20, 20});
        // The first draw must keep the red it saw, even if draws are gathered and sent later.
        cache->update(2, 4, paint(4, 4, [](int, int) { return Blue; }));
        painter.drawSprite(slot, {}, {20, 0, 20, 20});
    });
    EXPECT_THAT(pixel(10, 10), isNear(255, 0, 0));
    EXPECT_THAT(pixel(30, 10), isNear(0, 0, 255));
    // 6 + 4 = 10 reaches past the 8 pixels of the texture.
    EXPECT_THROW(cache->update(6, 6, paint(4, 4, [](int, int) { return Red; })), std::out_of_range);
}

TEST_F(PainterTest, AllAtlasesPlainShapesAndBothBlendsShareADrawCall)
{
    const Sprite icon = Sprite::find("icon_hook"), elsewhere = Sprite::find("sky_sun");
    // An empty sprite draws as a plain rectangle, so a missing one would go unnoticed below.
    ASSERT_TRUE(icon && elsewhere);
    shoot([&](Painter& painter) {
        painter.drawSprite(icon, {}, {0, 0, 20, 20});
        painter.drawSprite({}, {}, {50, 50, 20, 20}, {{0, 0, 1, 1}});
        painter.drawSprite(elsewhere, {}, {0, 20, 20, 20});
        painter.drawSprite(icon, {}, {20, 0, 20, 20}, {.blend = Blend::Additive});
    });
    EXPECT_EQ(Display::current().drawCalls(), 1);
    EXPECT_THAT(pixel(60, 60), isNear(0, 0, 255));
}

TEST_F(PainterTest, APictureSurvivesBeingAPng)
{
    // Gives every channel, alpha included, its own value. The product is an int and would overflow
    // from x = 7 on, so keep the picture narrow.
    const Picture picture = paint(3, 2, [](int x, int y) { return 0x10203040 * (x + 1) + y; });
    const std::string png = picture.encodePng();
    EXPECT_EQ(Picture::decode(png).value().pixels, picture.pixels);
    // The PNG signature and header chunk take 33 bytes, so 40 bytes end inside the next chunk.
    EXPECT_FALSE(Picture::decode(png.substr(0, 40)));
    EXPECT_FALSE(Picture::decode("<html>"));
    EXPECT_FALSE(Picture::decode(""));
}

} // namespace
} // namespace engine
