/*
 * Keeps run-time pixels in main memory and sends them to the graphics device on request. `update`
 * writes into memory and widens one changed rectangle, which `upload` sends and then empties;
 * `read` needs only the memory. Baked images take another path, from the atlas file straight to
 * the caller.
 */
#include "engine/graphics/Texture.h"

#include "engine/core/Assets.h"
#include "engine/graphics/AtlasFormat.h"
#include "engine/graphics/device/Device.h"
#include "engine/graphics/device/Pixels.h"

#include <fstream>

namespace engine {

namespace {

// The smallest rectangle around both: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30, 15}. No
// height means no change yet, and must not pull the result to the corner.
PixelRect united(const PixelRect& a, const PixelRect& b)
{
    if (a.height == 0)
        return b;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

void requireWithin(const Texture& texture, const PixelRect& region)
{
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
        region.x + region.width > texture.width() || region.y + region.height > texture.height())
        throw std::out_of_range("A region lies outside its texture");
}

} // namespace

Texture::Texture(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height * BytesPerPixel)
{
}

Texture::~Texture() = default;

void Texture::update(int x, int y, const Picture& picture)
{
    const PixelRect region{x, y, picture.width, picture.height};
    requireWithin(*this, region);
    if (picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height * BytesPerPixel)
        throw std::invalid_argument("A picture's pixels do not match its size");
    // A picture 0 wide and 5 high would otherwise mark a change that has a height but no pixels.
    if (picture.pixels.empty())
        return;
    copyPremultiplied(picture, m_pixels.data(), m_width, x, y);
    m_changed = united(m_changed, region);
}

Picture Texture::read(const PixelRect& region) const
{
    requireWithin(*this, region);
    return unpremultiplied(m_pixels.data(), m_width, region);
}

DeviceTexture& Texture::upload(const std::shared_ptr<Device>& device)
{
    if (!m_onDevice || !m_onDevice->isOn(*device)) {
        m_onDevice = std::make_unique<DeviceTexture>(device, m_width, m_height, DeviceTexture::Use::Drawing);
        m_changed = {0, 0, m_width, m_height};
    }
    if (m_changed.height > 0) {
        // Worked out before the exchange below empties `m_changed`. In a texture 100 wide, a
        // change at x 10, y 2 starts at pixel 210.
        const size_t first = static_cast<size_t>(m_changed.y) * m_width + m_changed.x;
        m_onDevice->update(std::exchange(m_changed, {}), &m_pixels[first * BytesPerPixel], m_width);
    }
    return *m_onDevice;
}

std::vector<std::uint8_t> BakedImage::load(int level) const
{
    // Offsets of 0, 500 and 700 make level 1 the 200 bytes from 500. A level beyond the last
    // throws here instead of giving transparent pixels.
    std::string packed(offsets.at(level + 1) - offsets.at(level), '\0');
    std::ifstream file(Assets::file(atlasPath, atlas::Extension).value_or(""), std::ios::binary);
    const size_t count = static_cast<size_t>(atlas::storedSide(width, level)) * atlas::storedSide(height, level);
    if (file.seekg(offsets[level]).read(packed.data(), std::ssize(packed)))
        if (auto pixels = atlas::unpackPixels(packed, count))
            return std::move(*pixels);
    log::error("The atlas " + atlasPath + " is missing or damaged");
    return std::vector<std::uint8_t>(count * BytesPerPixel);
}

} // namespace engine
