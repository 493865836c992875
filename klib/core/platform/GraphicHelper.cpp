/*
 * Converts colours between hexadecimal text, floats and pixel bytes, and saves the screen as a PNG
 * in the data directory, to be shared if asked. Lists of colours start with the picture's last row
 * in both getPixels() and makeTexture(), so one undoes the other. Both ways of sharing run the
 * same routine and differ in the function that passes the file on.
 */
#include "klib/core/platform/GraphicHelper.h"

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "klib/core/Console.h"
#include "services/Device.h"

#include <charconv>

namespace KLib::GraphicHelper {
namespace {

constexpr std::size_t Channels = 4;

std::string dataPath(const std::string& filename)
{
    return Application::current().options().dataDir.string() + "/" + filename;
}

Routine coShareScreenShotIos(std::string title, std::string filename, ShareFunc shareFunc, Action callback)
{
    co_await endOfFrame();
    const std::string path = dataPath(filename);
    captureScreenShot(path);
    if (fileExists(path)) {
        Console::trace("share exist file {0}", path);
        Console::guarded([&] { shareFunc(path, title); });
    } else {
        Console::trace("Not exist screen shopt {0}", path);
    }
    // Runs whether or not there was a file to share.
    invokeIfSet(callback);
}

Routine coShareScreenShotAndroid(std::string title, std::string description, std::string filename, Action callback)
{
    // The share function is given only a path and a title, so the description travels inside the
    // lambda, copied because the routine outlives this call.
    const auto share = [description](const std::string& path, const std::string& subject) {
        services::device().shareFile(path, subject, description);
    };
    return coShareScreenShotIos(std::move(title), std::move(filename), share, std::move(callback));
}

} // namespace

// The whole text must be hexadecimal: an empty one or a leading # throws. For ff8000 the channels
// are 1, 0.502 and 0. Alpha is always 1, and digits before the last six have no effect.
Color hexToColor(std::string_view hex)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size())
        throw FormatError(format("\"{0}\" is not a hexadecimal number", hex));
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

std::string colorToHex(Color color)
{
    std::string hex;
    for (const float channel : {color.r, color.g, color.b}) {
        // The fraction is cut off, so 0.5 becomes 127. Channels must lie between 0 and 1, as 1.5
        // would give 382 and wrap to 126.
        const auto byte = static_cast<std::uint8_t>(static_cast<int>(channel * 255));
        hex += {hexDigits[byte / 16], hexDigits[byte % 16]};
    }
    return hex;
}

Color randColor()
{
    Random& random = Random::shared();
    return {random.range(0.f, 1.f), random.range(0.f, 1.f), random.range(0.f, 1.f), 1};
}

std::vector<Color> getPixels(const Picture& texture)
{
    std::vector<Color> colors;
    for (int row = texture.height - 1; row >= 0; --row) {
        for (int x = 0; x < texture.width; ++x) {
            const std::uint8_t* pixel = &texture.pixels[(row * texture.width + x) * Channels];
            colors.push_back({pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f});
        }
    }
    return colors;
}

Picture makeTexture(int width, int height, const std::vector<Color>& colors)
{
    // The signs need their own test, as -2 x -3 would match six colours. The product is taken in
    // 64 bits so that large sizes cannot overflow it.
    if (width < 0 || height < 0 || std::ssize(colors) != std::int64_t{width} * height)
        throw std::invalid_argument(format("{0} colours do not make {1} x {2} pixels", colors.size(), width, height));
    Picture texture{width, height};
    for (int y = height - 1; y >= 0; --y) {
        // In a 2 x 2 picture, colours 2 and 3 fill the first row of bytes and colours 0 and 1 the
        // second.
        for (const Color& color : std::span(colors).subspan(y * width, width)) {
            for (const float channel : {color.r, color.g, color.b, color.a})
                texture.pixels.push_back(static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255)));
        }
    }
    return texture;
}

Sprite texture2DToSprite(std::optional<Picture> texture)
{
    return texture ? Sprite::fromPicture(std::move(*texture), Vec2(0.5f)) : Sprite();
}

Sprite colorToSprite(int width, int height, const std::vector<Color>& colors)
{
    return Sprite::fromPicture(makeTexture(width, height, colors), Vec2(0));
}

void captureScreenShot(const std::string& fullPathFileName)
{
    try {
        writeFileAtomically(fullPathFileName, Display::current().captureScreen().encodePng());
        Console::trace("Screenshot to: {0}", fullPathFileName);
    } catch (const std::exception& e) {
        Console::error("Fail CaptureScreenShot");
        Console::exception(e);
    }
}

std::string screenCapture(const std::string& filename)
{
    const std::string path = dataPath(filename);
    // The capture is handed to the stage, so do not count on the file being there when the path is
    // returned. A failed capture shows only in the log.
    Stage::current().post([path] { captureScreenShot(path); });
    Console::trace("Screenshot location={0}", path);
    return path;
}

void shareScreenShotAndroid(Component& component, std::string title, std::string description, std::string filename,
                            Action callback)
{
    component.startRoutine(coShareScreenShotAndroid(title, description, filename, callback));
}

// The third parameter is ignored, since the share function has no place for it.
void shareScreenShotIos(Component& component, std::string title, std::string, std::string filename, ShareFunc shareFunc,
                        Action callback)
{
    component.startRoutine(coShareScreenShotIos(title, filename, shareFunc, callback));
}

} // namespace KLib::GraphicHelper
