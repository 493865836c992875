#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

inline constexpr int BytesPerPixel = 4;

inline std::uint8_t toByte(float channel)
{
    return channel > 0 ? (channel < 1 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 255) : 0;
}

/// A region of premultiplied pixels, `width` a row, as a picture.
Picture unpremultiplied(const std::uint8_t* pixels, int width, const PixelRect& region);

/// Writes `picture`, premultiplied, at x, y among pixels that are `width` a row.
void copyPremultiplied(const Picture& picture, std::uint8_t* pixels, int width, int x, int y);

} // namespace engine
