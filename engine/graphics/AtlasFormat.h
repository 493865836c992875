#pragma once

#include "engine/core/Fields.h"

#include <span>

/// The files that the bake makes of the art, and that sprites are read from.
namespace engine::atlas {

inline constexpr std::string_view IndexPath = "Art/Sprites";
inline constexpr std::string_view IndexExtension = ".index";
inline constexpr std::string_view Extension = ".atlas";

/// A sprite is stored at this many levels, each half the size of the one before.
inline constexpr int Levels = 4;
/// Each level is framed by a copy of its edge, so that stretched and tiled sprites have no seams.
inline constexpr int Padding = 1;

/// The stored width or height at a level, padding included.
constexpr int storedSide(int fullSide, int level)
{
    return ((fullSide - 1) >> level) + 1 + 2 * Padding;
}

/// See Sprite::Data and BakedImage.
struct SpriteEntry {
    std::string name;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Rect content;
    /// Left, top, right and bottom, or nothing.
    std::vector<float> border;
    int width = 0, height = 0;
    std::vector<int> offsets;

    void describe(Fields& fields);
};

/// One file of packed sprites, made from one folder of art.
struct Atlas {
    /// Its resource path.
    std::string path;
    /// Changes with the sources, so that the bake can tell what is up to date.
    std::string fingerprint;
    std::vector<SpriteEntry> sprites;

    void describe(Fields& fields);
};

using Index = std::vector<Atlas>;

/// Premultiplied pixels, as runs. Flat art packs well so, and unpacks several times faster than a PNG: a
/// sprite is read in the middle of a frame.
std::string packPixels(std::span<const std::uint32_t> pixels);
/// Four bytes a pixel; nothing when `packed` does not hold exactly `count` pixels.
std::optional<std::vector<std::uint8_t>> unpackPixels(std::string_view packed, size_t count);

} // namespace engine::atlas
