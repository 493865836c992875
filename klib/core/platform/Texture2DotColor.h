#pragma once

#include "engine/graphics/Sprite.h"
#include "klib/core/Prelude.h"

namespace engine {
class Image;
}

namespace KLib {

enum class ImageFilterMode { Nearest, Biliner, Average };

/// Scales a picture down to a small grid of colours, for example to draw it as dots.
namespace Texture2DotColor {

/// The bottom row comes first, or the top row when flipped. A missing source is logged and gives no colours.
std::vector<Color> ConvertTexture2Dots(const std::optional<Picture>& texture, int width, int height,
                                       ImageFilterMode filter, bool isFlipVertical);
std::vector<Color> ConvertTexture2Dots(const Sprite& sprite, int width, int height, ImageFilterMode filter,
                                       bool isFlipVertical);
std::vector<Color> ConvertTexture2Dots(const Ref<Image>& image, int width, int height, ImageFilterMode filter,
                                       bool isFlipVertical);

Picture ResizeTexture(const Picture& source, Vec2 size, ImageFilterMode filterMode);
std::vector<Color> FlipVerticalTexColor(const std::vector<Color>& colors, int width, int height);

} // namespace Texture2DotColor

} // namespace KLib
