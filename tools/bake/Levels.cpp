/*
 * Packs a drawing as a row of levels, each half as large as the one before, and notes where each
 * begins. Every level is padded and then goes through packPixels; the next is made from the
 * unpadded one, so padding never bleeds into the smaller copies.
 */
#include "tools/bake/Levels.h"

namespace bake {

namespace {

using engine::atlas::Padding;

struct Level {
    int width, height;
    std::vector<std::uint32_t> pixels;

    /// Beyond the edges, the edge goes on.
    std::uint32_t at(int x, int y) const
    {
        return pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
    }
};

std::vector<std::uint32_t> padded(const Level& level)
{
    std::vector<std::uint32_t> pixels;
    for (int y = -Padding; y < level.height + Padding; ++y)
        for (int x = -Padding; x < level.width + Padding; ++x)
            pixels.push_back(level.at(x, y));
    return pixels;
}

// Sizes round up, so a width of 5 gives 3, the last column being averaged with its own repeat. A
// side of 1 stays 1.
Level halved(const Level& level)
{
    Level half{(level.width + 1) / 2, (level.height + 1) / 2};
    for (int y = 0; y < level.height; y += 2)
        for (int x = 0; x < level.width; x += 2) {
            const std::uint32_t four[] = {level.at(x, y), level.at(x + 1, y), level.at(x, y + 1),
                                          level.at(x + 1, y + 1)};
            std::uint32_t mean = 0;
            for (const int shift : {0, 8, 16, 24}) {
                // Starting at 2 rounds to the nearest: 1, 2, 2 and 2 give 9 / 4 = 2, where 7 / 4
                // would give 1.
                std::uint32_t sum = 2;
                for (const std::uint32_t pixel : four)
                    sum += pixel >> shift & 0xff;
                mean |= sum / 4 << shift;
            }
            half.pixels.push_back(mean);
        }
    return half;
}

} // namespace

PackedSprite packLevels(Drawing drawing)
{
    Level level{drawing.entry.width, drawing.entry.height, std::move(drawing.pixels)};
    PackedSprite packed{std::move(drawing.entry)};
    // Holds one offset more than there are levels, so level i ends where offset i + 1 stands.
    packed.entry.offsets = {0};
    for (int i = 0; i < engine::atlas::Levels; ++i, level = halved(level)) {
        packed.bytes += engine::atlas::packPixels(padded(level));
        packed.entry.offsets.push_back(static_cast<int>(packed.bytes.size()));
    }
    return packed;
}

} // namespace bake
