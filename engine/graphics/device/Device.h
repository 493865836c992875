#pragma once

#include "engine/core/Signal.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// A vertex as the device takes it: pixels from the top left corner of the target, and fractions of the texture.
struct DeviceVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

/// A texture in the device's memory.
class DeviceTexture {
public:
    enum class Use { Drawing, Target };

    /// Throws when the device cannot make it.
    DeviceTexture(std::shared_ptr<Device> device, int width, int height, Use use);
    DeviceTexture(const DeviceTexture&) = delete;
    ~DeviceTexture();

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isOn(const Device& device) const { return m_device.get() == &device; }

    /// Replaces `region` by premultiplied pixels, whose rows begin `rowLength` pixels apart.
    void update(const PixelRect& region, const std::uint8_t* pixels, int rowLength);

private:
    friend class Device;

    std::shared_ptr<Device> m_device;
    SDL_Texture* m_texture;
    int m_width, m_height;
};

/// A window or an off-screen surface with the renderer that draws on it: OpenGL, or software as the last resort.
class Device {
public:
    /// These throw a one-line message when they fail.
    static std::shared_ptr<Device> openWindow(const std::string& title, Vec2 size);
    static std::shared_ptr<Device> openOffScreen();
    /// Points the video driver at the display that the environment names, as a window needs. Throws a one-line
    /// message when it names none.
    static void chooseDisplay();

    Device(const Device&) = delete;
    ~Device();

    bool isOffScreen() const { return m_offScreen; }
    SDL_Window* window() const { return m_window; }
    /// Whether vertex colours are premultiplied. One with no alpha then adds light, so the blend needs no switching.
    bool isPremultiplied() const { return m_premultiplied; }

    /// Null is the window.
    void setTarget(const DeviceTexture* target);
    void setClip(const std::optional<PixelRect>& clip);
    void clear(Color color);
    /// Without a blend the triangles replace what is behind them, which software OpenGL then leaves undrawn.
    void draw(const DeviceTexture* texture, std::span<const DeviceVertex> vertices, std::span<const int> indices,
              std::optional<Blend> blend);
    /// Runs `drawing` without drawing anything, and gives a number that differs when its picture would.
    size_t fingerprint(const Action& drawing);
    /// Stretches an opaque `texture` over the whole target, which is `size` pixels, moved by `shift` pixels.
    void stretch(const DeviceTexture& texture, Vec2 size, Vec2 shift, float alpha);
    /// The top left corner of the target, once all drawing is done.
    Picture read(int width, int height);
    void present();

    /// The calls of `draw` since the last time that this was asked.
    int takeDrawCalls() { return std::exchange(m_drawCalls, 0); }

private:
    friend class DeviceTexture;

    /// False when no fingerprint is being taken.
    bool addToFingerprint(std::span<const std::byte> bytes);

    Device(const std::string& title, Vec2 size, bool offScreen);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_offScreen;
    bool m_premultiplied = false;
    int m_drawCalls = 0;
    /// Set while one is being taken.
    std::optional<size_t> m_fingerprint;
};

} // namespace engine
