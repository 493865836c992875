#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

class DeviceTexture;
class Device;

/// Whole pixels of a picture or a texture, counted from its top left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels that sprites are cut from. It needs no display: it reaches the graphics device when it is first drawn.
class Texture {
public:
    /// The side of the white square in the top left corner of an atlas page, which plain meshes draw with.
    static constexpr int WhiteSide = 8;

    /// A transparent texture to be filled with `update`, such as a cache of rendered text.
    Texture(int width, int height);
    /// A baked atlas page, which is read only while it is drawn.
    Texture(int width, int height, std::string resourcePath);
    ~Texture();

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isAtlasPage() const { return !m_resourcePath.empty(); }

    /// Replaces the pixels whose top left corner is at x, y. Fine in the middle of drawing.
    void update(int x, int y, const Picture& picture);
    Picture read(const PixelRect& region) const;

    // For the painter and the sprite index.

    bool isUpToDate() const { return m_onDevice && m_changed.height == 0; }
    DeviceTexture& upload(const std::shared_ptr<Device>& device);
    /// Frees the device's copy of an atlas page that has not been drawn since the last call: in the scene that just
    /// ended.
    void releaseIfUnused();

private:
    std::vector<std::uint8_t> loadPage() const;

    int m_width, m_height;
    std::string m_resourcePath;
    /// Premultiplied; empty for an atlas page.
    std::vector<std::uint8_t> m_pixels;
    PixelRect m_changed;
    std::unique_ptr<DeviceTexture> m_onDevice;
    bool m_used = false;
};

/// Where a sprite's pixels are, and how they lie within its drawing.
struct Sprite::Data {
    /// The widths of the edges that keep their size in a nine-slice, in drawing units.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    std::string name;
    std::shared_ptr<Texture> texture;
    PixelRect region;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    /// What is left of the drawing once its empty margins are trimmed, as fractions from the lower left corner.
    Rect content{0, 0, 1, 1};
    Border border;
    /// The same sprite without colour, made when it is first needed.
    mutable Sprite grey;
};

/// A sprite of a part of `texture`, one drawing unit a pixel.
Sprite cutSprite(std::shared_ptr<Texture> texture, const PixelRect& region, Vec2 pivot = Vec2(0.5f));

} // namespace engine
