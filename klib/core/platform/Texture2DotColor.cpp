/*
 * Turns a picture, sprite or image into a width x height list of colours. The overloads lead to
 * the one for a picture, which resizes it, reads the pixels back and, if asked, reverses the rows.
 * The resize maps each target pixel to a position in the source and lets a sampler work out the
 * colour there.
 */
#include "klib/core/platform/Texture2DotColor.h"

#include "engine/ui/Image.h"
#include "klib/core/platform/GraphicHelper.h"

namespace KLib::Texture2DotColor {
namespace {

/// The ways to read a picture's colour at a position in pixels. The last column and row repeat.
class Sampler {
public:
    explicit Sampler(const Picture& source)
        : m_size(source.width, source.height), m_pixels(GraphicHelper::getPixels(source))
    {
    }

    Vec2 size() const { return m_size; }
    // Rounding can land one past the edge: position 3.5 in a picture 4 wide gives 4, which at()
    // pulls back to 3.
    Color nearest(Vec2 center) const { return at(std::nearbyint(center.x), std::nearbyint(center.y)); }

    // Blends the surrounding pixels along x in the lower and upper row, then along y. At x = 1.25
    // column 1 weighs 0.75 and column 2 weighs 0.25; at a whole position low and high coincide.
    Color bilinear(Vec2 center) const
    {
        const Vec2 low = glm::floor(center), high = glm::ceil(center), blend = center - low;
        return lerpClamped(lerpClamped(at(low.x, low.y), at(high.x, low.y), blend.x),
                           lerpClamped(at(low.x, high.y), at(high.x, high.y), blend.x), blend.y);
    }

    Color average(Vec2 center, Vec2 step) const
    {
        // The box is cut off at the picture's edges. Going from 8 columns to 2, step is 4: target
        // column 1 sits at 4 and averages columns 2 to 5, while column 0 sits at 0 and averages
        // just 0 and 1.
        const Vec2 begin = glm::max(glm::floor(center - step / 2.f), 0.f);
        const Vec2 end = glm::min(glm::ceil(center + step / 2.f), m_size);
        Color sum = Color::clear();
        for (float y = begin.y; y < end.y; ++y) {
            for (float x = begin.x; x < end.x; ++x)
                sum = sum + at(x, y);
        }
        // Divides by the pixel count of the box after cutting, so that edges do not darken.
        return sum * (1 / ((end.x - begin.x) * (end.y - begin.y)));
    }

private:
    Color at(float x, float y) const
    {
        const glm::ivec2 pixel = glm::min(Vec2(x, y), m_size - 1.f);
        return m_pixels.at(pixel.x + pixel.y * static_cast<int>(m_size.x));
    }

    Vec2 m_size;
    std::vector<Color> m_pixels;
};

} // namespace

std::vector<Color> ConvertTexture2Dots(const std::optional<Picture>& texture, int width, int height,
                                       ImageFilterMode filter, bool isFlipVertical)
{
    if (!texture) {
        log::info("texture2D is null");
        return {};
    }
    const std::vector<Color> colors = GraphicHelper::getPixels(ResizeTexture(*texture, Vec2(width, height), filter));
    return isFlipVertical ? FlipVerticalTexColor(colors, width, height) : colors;
}

std::vector<Color> ConvertTexture2Dots(const Sprite& sprite, int width, int height, ImageFilterMode filter,
                                       bool isFlipVertical)
{
    if (!sprite) {
        log::info("image is null");
        return {};
    }
    return ConvertTexture2Dots(sprite.picture(), width, height, filter, isFlipVertical);
}

std::vector<Color> ConvertTexture2Dots(const Ref<Image>& image, int width, int height, ImageFilterMode filter,
                                       bool isFlipVertical)
{
    // A null image becomes an empty sprite, so the overload for sprites logs it.
    return ConvertTexture2Dots(image ? image->sprite() : Sprite(), width, height, filter, isFlipVertical);
}

Picture ResizeTexture(const Picture& source, Vec2 size, ImageFilterMode filterMode)
{
    const Sampler sampler(source);
    // Fractions are dropped here because makeTexture gets the size cast to int and throws if the
    // number of colours differs.
    const Vec2 wholeSize = glm::trunc(size);
    std::vector<Color> colors;
    for (float y = 0; y < wholeSize.y; ++y) {
        for (float x = 0; x < wholeSize.x; ++x) {
            const Vec2 center = Vec2(x, y) / wholeSize * sampler.size();
            switch (filterMode) {
            case ImageFilterMode::Nearest: colors.push_back(sampler.nearest(center)); break;
            case ImageFilterMode::Biliner: colors.push_back(sampler.bilinear(center)); break;
            case ImageFilterMode::Average: colors.push_back(sampler.average(center, sampler.size() / wholeSize)); break;
            }
        }
    }
    return GraphicHelper::makeTexture(static_cast<int>(size.x), static_cast<int>(size.y), colors);
}

std::vector<Color> FlipVerticalTexColor(const std::vector<Color>& colors, int width, int height)
{
    std::vector<Color> flipped;
    // For 2 x 3 colours the indices come out as 4, 5, 2, 3, 0, 1.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            flipped.push_back(colors.at(x + y * width));
    }
    return flipped;
}

} // namespace KLib::Texture2DotColor
