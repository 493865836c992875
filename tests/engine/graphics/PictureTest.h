#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "tests/support/EngineTest.h"

namespace engine {

/// A 100 x 100 screen whose camera shows -5 to 5 on black: ten pixels to a unit, with the origin in the middle.
class PictureTest : public EngineTest {
protected:
    PictureTest()
    {
        app().setScreenSize(Vec2(100));
        m_camera = spawn(R"({"Camera": {"size": 5}})")->get<Camera>();
    }

    void shoot() { m_picture = Display::current().captureScreen(); }

    /// Red, green and blue of the last shot, in pixels from the lower left corner.
    std::vector<int> pixel(int x, int y) const
    {
        const auto first = m_picture.pixels.begin() + ((m_picture.height - 1 - y) * m_picture.width + x) * 4;
        return {first, first + 3};
    }

    std::vector<int> pixelAt(float worldX, float worldY) const
    {
        const glm::ivec2 place(m_camera->worldToScreen({worldX, worldY}));
        return pixel(place.x, place.y);
    }

    static testing::Matcher<std::vector<int>> isNear(int r, int g, int b, int slack = 3)
    {
        const auto channel = [=](int value) {
            return testing::AllOf(testing::Ge(value - slack), testing::Le(value + slack));
        };
        return testing::ElementsAre(channel(r), channel(g), channel(b));
    }

    /// A picture whose pixels are 0xRRGGBBAA.
    static Picture paint(int width, int height, const std::function<std::uint32_t(int x, int y)>& colorAt)
    {
        Picture picture{width, height};
        for (int i = 0; i < width * height; ++i)
            for (const int shift : {24, 16, 8, 0})
                picture.pixels.push_back(colorAt(i % width, i / width) >> shift & 0xff);
        return picture;
    }

    Ref<Camera> m_camera;
    Picture m_picture;
};

} // namespace engine
