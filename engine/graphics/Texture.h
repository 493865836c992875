#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

class DeviceTexture;
class Device;

/// Whole pixels of a picture or a texture, counted from its top left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels made while the game runs, that sprites are cut from. It needs no display: it reaches the graphics device when
/// it is first drawn.
class Texture {
public:
    /// A transparent texture to be filled with `update`, such as a cache of rendered text.
    Texture(int width, int height);
    ~Texture();

    int width() const { return m_width; }
    int height() const { return m_height; }

    /// Replaces the pixels whose top left corner is at x, y. Fine in the middle of drawing.
    void update(int x, int y, const Picture& picture);
    Picture read(const PixelRect& region) const;

    // For the painter.

    bool isUpToDate() const { return m_onDevice && m_changed.height == 0; }
    DeviceTexture& upload(const std::shared_ptr<Device>& device);

private:
    int m_width, m_height;
    /// Premultiplied.
    std::vector<std::uint8_t> m_pixels;
    PixelRect m_changed;
    std::unique_ptr<DeviceTexture> m_onDevice;
};

/// The pixels of a baked sprite. They stay in their atlas file until they are drawn.
struct BakedImage {
    std::string atlasPath;
    int width = 0, height = 0;
    /// Where each level begins in the file, and where the last one ends.
    std::vector<int> offsets;

    Vec2 sizeAt(int level) const { return Vec2(width, height) / static_cast<float>(1 << level); }
    /// Premultiplied, with the padding. A damaged file is logged, and gives transparent pixels.
    std::vector<std::uint8_t> load(int level) const;
};

/// Where a sprite's pixels are, and how they lie within its drawing.
struct Sprite::Data {
    /// The widths of the edges that keep their size in a nine-slice, in drawing units.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    std::string name;
    /// Either a region of a texture, or a baked image.
    std::shared_ptr<Texture> texture;
    PixelRect region;
    std::shared_ptr<const BakedImage> baked;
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
