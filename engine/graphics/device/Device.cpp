/*
 * Wraps SDL's window and renderer, and the textures that live on them. The constructor finds out
 * whether the renderer accepts a premultiplied blend, and uploads, `draw` and `stretch` all follow
 * that answer. While `fingerprint` runs its action, `clear` and `draw` hash what they are given
 * and return before they reach SDL. Each texture shares ownership of its device, which therefore
 * outlives it.
 */
#include "engine/graphics/device/Device.h"

#include "engine/graphics/device/Pixels.h"
#include "engine/system/Files.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine {

namespace {

// `draw` hands its vertices to SDL by a cast, without converting them, so the two layouts have to
// agree.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex) &&
              offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

std::runtime_error failure(const std::string& what)
{
    return std::runtime_error(what + ": " + SDL_GetError());
}

#if defined(__SANITIZE_ADDRESS__)
/// The leak check runs as the process ends, when the graphics driver has long been unloaded, and what the driver keeps
/// for the life of the process then looks lost. So under the sanitizers every library loaded so far stays loaded.
void keepLibrariesLoaded()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            // Zero tells the walk to go on to the next library.
            return 0;
        },
        &names);
    // RTLD_NOLOAD loads nothing new: it only finds a library that is already there, so that
    // RTLD_NODELETE can pin it.
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void keepLibrariesLoaded() {}
#endif

// The result is source + destination * (1 - source alpha). A source of 100 over 50 gives 100 when
// it is opaque, and 150 when its alpha is 0, which is how additive drawing works through the same
// mode.
SDL_BlendMode premultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

DeviceTexture::DeviceTexture(std::shared_ptr<Device> device, int width, int height, Use use)
    : m_device(std::move(device)), m_width(width), m_height(height)
{
    m_texture =
        SDL_CreateTexture(m_device->m_renderer, SDL_PIXELFORMAT_RGBA32,
                          use == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height);
    if (!m_texture)
        throw failure("Cannot make a texture");
    SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeLinear);
}

DeviceTexture::~DeviceTexture()
{
    // `m_device` is released only after this body, so the renderer that owns the texture still
    // exists here.
    SDL_DestroyTexture(m_texture);
}

void DeviceTexture::update(const PixelRect& region, const std::uint8_t* pixels, int rowLength)
{
    const SDL_Rect rect{region.x, region.y, region.width, region.height};
    if (m_device->isPremultiplied()) {
        SDL_UpdateTexture(m_texture, &rect, pixels, rowLength * BytesPerPixel);
    } else {
        // `pixels` already points at the region's first pixel, hence the corner 0, 0. The copy is
        // packed, so its rows are `region.width` apart and no longer `rowLength`.
        const Picture straight = unpremultiplied(pixels, rowLength, {0, 0, region.width, region.height});
        SDL_UpdateTexture(m_texture, &rect, straight.pixels.data(), region.width * BytesPerPixel);
    }
}

void Device::chooseDisplay()
{
    // Left to itself, SDL would go on to open a window that nobody can see.
    if (environmentVariable("SDL_VIDEODRIVER").empty()) {
        // With both variables set this gives "x11,wayland", which SDL tries in that order.
        std::string drivers = environmentVariable("DISPLAY").empty() ? "" : "x11";
        if (!environmentVariable("WAYLAND_DISPLAY").empty())
            drivers += drivers.empty() ? "wayland" : ",wayland";
        if (drivers.empty())
            throw std::runtime_error("No display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    } else {
        // The driver named there holds, also over an off-screen one chosen earlier in this process.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
}

std::shared_ptr<Device> Device::openWindow(const std::string& title, Vec2 size)
{
    chooseDisplay();
    // The constructor is private, which rules out `std::make_shared`.
    return std::shared_ptr<Device>(new Device(title, size, false));
}

std::shared_ptr<Device> Device::openOffScreen()
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return std::shared_ptr<Device>(new Device("", Vec2(16), true));
}

Device::Device(const std::string& title, Vec2 size, bool offScreen) : m_offScreen(offScreen)
{
    // The hints come before the video subsystem starts and the renderer is made, since SDL looks
    // at them then. This first one keeps SDL from turning SIGINT and SIGTERM into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw failure("No display");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Hidden until the first frame is ready, and because making the renderer may make the window anew.
    m_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window)
        m_renderer = SDL_CreateRenderer(m_window, -1, offScreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    // A constructor that throws never gets its destructor run, so what was made so far is released
    // by hand. A missing window also ends here, as the renderer is then null too.
    if (!m_renderer) {
        // Taken before the clean-up, whose own SDL calls could replace the error text.
        const std::runtime_error error = failure("Cannot open a window");
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    // SDL refuses a custom blend mode that the renderer cannot do, so this call doubles as the
    // test for it.
    m_premultiplied = SDL_SetRenderDrawBlendMode(m_renderer, premultipliedBlend()) == 0;
    // Comes after the renderer is made, so that the graphics driver is among the loaded libraries.
    keepLibrariesLoaded();
}

Device::~Device()
{
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Device::setTarget(const DeviceTexture* target)
{
    SDL_SetRenderTarget(m_renderer, target ? target->m_texture : nullptr);
}

void Device::setClip(const std::optional<PixelRect>& clip)
{
    const SDL_Rect rect = clip ? SDL_Rect{clip->x, clip->y, clip->width, clip->height} : SDL_Rect{};
    SDL_RenderSetClipRect(m_renderer, clip ? &rect : nullptr);
}

void Device::clear(Color color)
{
    if (addToFingerprint(std::as_bytes(std::span(&color, 1))))
        return;
    SDL_SetRenderDrawColor(m_renderer, toByte(color.r), toByte(color.g), toByte(color.b), 255);
    SDL_RenderClear(m_renderer);
}

void Device::draw(const DeviceTexture* texture, std::span<const DeviceVertex> vertices, std::span<const int> indices,
                  std::optional<Blend> blend)
{
    if (addToFingerprint(std::as_bytes(vertices)))
        return;
    const SDL_BlendMode straight = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Under the premultiplied blend, normal and additive share one mode and differ only in the
    // vertices' alpha. Without it, SDL's own modes tell them apart.
    const SDL_BlendMode mode = !blend ? SDL_BLENDMODE_NONE : m_premultiplied ? premultipliedBlend() : straight;
    // SDL takes the blend from the texture when there is one, and from the renderer's draw state
    // when there is none.
    if (texture)
        SDL_SetTextureBlendMode(texture->m_texture, mode);
    else
        SDL_SetRenderDrawBlendMode(m_renderer, mode);
    SDL_RenderGeometry(m_renderer, texture ? texture->m_texture : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    ++m_drawCalls;
}

size_t Device::fingerprint(const Action& drawing)
{
    // Having a value, even zero, is what switches `clear` and `draw` to hashing; the exchange
    // below switches them back.
    m_fingerprint = 0;
    log::guarded(drawing);
    return *std::exchange(m_fingerprint, std::nullopt);
}

bool Device::addToFingerprint(std::span<const std::byte> bytes)
{
    if (m_fingerprint) {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // Multiplying first makes the order count: a then b gives a * 31 + b, while b then a gives
        // b * 31 + a. Overflow simply wraps, as the type is unsigned.
        m_fingerprint = *m_fingerprint * 31 + std::hash<std::string_view>()(text);
    }
    return m_fingerprint.has_value();
}

// Blended like any sprite, as software OpenGL would stop to compile a program for any other way.
void Device::stretch(const DeviceTexture& texture, Vec2 size, Vec2 shift, float alpha)
{
    // Premultiplied colours have to fade along with the alpha. With straight ones the blend
    // multiplies by alpha itself, so a faded tint would darken the picture twice.
    const std::uint8_t opacity = toByte(alpha), tint = m_premultiplied ? opacity : 255;
    const auto corner = [&](float u, float v) {
        return DeviceVertex{shift.x + size.x * u, shift.y + size.y * v, tint, tint, tint, opacity, u, v};
    };
    const DeviceVertex corners[] = {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    // Two triangles that share the diagonal from the top right corner (1) to the bottom left one
    // (2).
    static constexpr int Quad[] = {0, 1, 2, 2, 1, 3};
    draw(&texture, corners, Quad, Blend::Normal);
}

// Reads whichever target is set. For the window this has to come before `present`, after which SDL
// no longer promises what the back buffer holds.
Picture Device::read(int width, int height)
{
    Picture picture{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * BytesPerPixel)};
    const SDL_Rect rect{0, 0, width, height};
    if (SDL_RenderReadPixels(m_renderer, &rect, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), width * BytesPerPixel))
        throw failure("Cannot read the picture");
    return picture;
}

void Device::present()
{
    SDL_RenderPresent(m_renderer);
}

} // namespace engine
