#include "engine/graphics/Display.h"

#include "engine/app/Application.h"
#include "engine/core/PerRun.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/device/Pixels.h"
#include "engine/graphics/device/SpriteCache.h"
#include "engine/scene/Stage.h"

namespace engine {

struct Display::Textures {
    SpriteCache sprites;
    std::unique_ptr<DeviceTexture> screen, blurFrom, blurTo;
    /// Of the world whose blurred picture `blurFrom` holds.
    std::optional<size_t> blurredFingerprint;
};

namespace {

/// A blurred world is drawn this many pixels high, so that it looks the same and costs the same in any window.
constexpr float BlurHeight = 180;

Vec2 wholePixels(Vec2 size)
{
    return glm::max(glm::round(size), Vec2(1));
}

DeviceTexture& fitTarget(std::unique_ptr<DeviceTexture>& target, const std::shared_ptr<Device>& device, Vec2 size)
{
    if (!target || Vec2(target->width(), target->height()) != size)
        target = std::make_unique<DeviceTexture>(device, static_cast<int>(size.x), static_cast<int>(size.y),
                                                 DeviceTexture::Use::Target);
    return *target;
}

/// Software OpenGL compiles a program for each way of drawing when it first meets it, which takes up to three frames'
/// time. So it meets them all at the start: on the window and off it, and with a texture of a power of two and without.
void warmUp(const std::shared_ptr<Device>& device)
{
    const DeviceTexture target(device, 3, 3, DeviceTexture::Use::Target);
    const DeviceTexture odd(device, 3, 3, DeviceTexture::Use::Drawing), even(device, 4, 4, DeviceTexture::Use::Drawing);
    const DeviceVertex corners[] = {{0, 0}, {3, 0}, {0, 3}};
    static constexpr int Triangle[] = {0, 1, 2};
    for (const bool onWindow : {false, true}) {
        if (onWindow && device->isOffScreen())
            break;
        device->setTarget(onWindow ? nullptr : &target);
        device->draw(nullptr, corners, Triangle, std::nullopt);
        for (const DeviceTexture* texture : {static_cast<const DeviceTexture*>(nullptr), &odd, &even})
            device->draw(texture, corners, Triangle, Blend::Normal);
        device->read(1, 1);
    }
    device->setTarget(nullptr);
}

bool isBlurred()
{
    const Ref<Camera> camera = Camera::main();
    const Ref<CameraBlur> blur = camera ? camera->object().get<CameraBlur>() : nullptr;
    return blur && blur->isEnabled();
}

} // namespace

Display& Display::current()
{
    return perRun<Display>();
}

Display::~Display() = default;

void Display::attach(std::shared_ptr<Device> device)
{
    m_device = std::move(device);
    m_textures = std::make_shared<Textures>(Textures{SpriteCache(m_device)});
    Stage::current().sceneUnloaded.connect(this, [this] {
        m_textures->sprites.clear();
        m_textures->blurredFingerprint.reset();
    });
    warmUp(m_device);
}

void Display::drawFrame()
{
    const bool offScreen = device().isOffScreen();
    m_mayPostpone = true;
    draw(offScreen);
    if (offScreen)
        m_device->read(1, 1);
    else
        m_device->present();
}

Picture Display::captureScreen()
{
    m_mayPostpone = false;
    draw(true);
    Picture picture = m_device->read(m_textures->screen->width(), m_textures->screen->height());
    m_device->setTarget(nullptr);
    std::uint8_t* const pixels = picture.pixels.data();
    for (size_t alpha = 3, end = picture.pixels.size(); alpha < end; alpha += BytesPerPixel)
        pixels[alpha] = 255;
    return picture;
}

Device& Display::device()
{
    if (!m_device)
        attach(Device::openOffScreen());
    return *m_device;
}

void Display::draw(bool offScreen)
{
    const Vec2 size = wholePixels(Application::current().screenSize());
    device().takeDrawCalls();
    const bool blurred = isBlurred();
    if (blurred)
        drawBlurredWorld(size);
    m_device->setTarget(offScreen ? &fitTarget(m_textures->screen, m_device, size) : nullptr);
    if (blurred)
        m_device->stretch(*m_textures->blurFrom, size, Vec2(0), 1);
    else
        drawView(size, size);

    Painter painter(m_device, m_textures->sprites, size);
    drawOverlay.emit(painter);
    painter.flush();
    m_drawCalls = m_device->takeDrawCalls();
}

void Display::drawView(Vec2 size, Vec2 screenSize)
{
    const Ref<Camera> camera = Camera::main();
    m_device->clear(camera ? camera->background() : Color::black());
    if (!camera)
        return;
    Painter painter(m_device, m_textures->sprites, size);
    drawWorld(painter, {Affine::from(Vec2(0), 0, size / screenSize) * camera->toScreen(), camera->visibleRect()});
}

void Display::drawBlurredWorld(Vec2 screenSize)
{
    const Vec2 size = wholePixels(screenSize * BlurHeight / screenSize.y);
    // Behind most windows time stands still, but even then the world can change: a boat is bought, say.
    std::optional<size_t> fingerprint;
    if (Time::scale() == 0)
        fingerprint = m_device->fingerprint([&] { drawView(size, screenSize); });
    if (std::exchange(m_textures->blurredFingerprint, fingerprint) == fingerprint && fingerprint)
        return;

    fitTarget(m_textures->blurTo, m_device, size);
    m_device->setTarget(&fitTarget(m_textures->blurFrom, m_device, size));
    drawView(size, screenSize);

    // Along each axis in turn, the mean of the picture and two copies to its sides. Half a pixel makes the filter
    // average two pixels in each copy.
    for (const Vec2 shift : {Vec2(1.5f, 0), Vec2(0, 1.5f), Vec2(0.75f, 0), Vec2(0, 0.75f)}) {
        m_device->setTarget(m_textures->blurTo.get());
        m_device->stretch(*m_textures->blurFrom, size, Vec2(0), 1);
        m_device->stretch(*m_textures->blurFrom, size, shift, 1 / 2.f);
        m_device->stretch(*m_textures->blurFrom, size, -shift, 1 / 3.f);
        std::swap(m_textures->blurFrom, m_textures->blurTo);
    }
}

} // namespace engine
