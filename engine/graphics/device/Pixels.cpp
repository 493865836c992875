/*
 * Converts pixels between the premultiplied form of a wide caller's buffer and the straight alpha
 * of a Picture, whose rows are packed without gaps. The caller must keep the rectangle inside the
 * buffer.
 */
#include "engine/graphics/device/Pixels.h"

namespace engine {

Picture unpremultiplied(const std::uint8_t* pixels, int width, const PixelRect& region)
{
    Picture picture{region.width, region.height};
    picture.pixels.resize(static_cast<size_t>(region.width) * region.height * BytesPerPixel);
    std::uint8_t* out = picture.pixels.data();
    for (int y = region.y; y < region.y + region.height; ++y) {
        const std::uint8_t* in = pixels + (static_cast<size_t>(y) * width + region.x) * BytesPerPixel;
        for (int x = 0; x < region.width; ++x, in += BytesPerPixel, out += BytesPerPixel) {
            const int alpha = out[3] = in[3];
            // At alpha 0 the colour stays at the zeros that resize wrote, which avoids a division
            // by zero. Half of alpha rounds the result: 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128.
            for (int channel = 0; alpha > 0 && channel < 3; ++channel)
                out[channel] = in[channel] >= alpha ? 255 : (in[channel] * 255 + alpha / 2) / alpha;
        }
    }
    return picture;
}

void copyPremultiplied(const Picture& picture, std::uint8_t* pixels, int width, int x, int y)
{
    const std::uint8_t* in = picture.pixels.data();
    for (int row = y; row < y + picture.height; ++row) {
        std::uint8_t* out = pixels + (static_cast<size_t>(row) * width + x) * BytesPerPixel;
        for (int column = 0; column < picture.width; ++column, in += BytesPerPixel, out += BytesPerPixel) {
            const int alpha = out[3] = in[3];
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = (in[channel] * alpha + 127) / 255;
        }
    }
}

} // namespace engine
