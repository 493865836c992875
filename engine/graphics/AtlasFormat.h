#pragma once

#include "engine/core/Fields.h"

#include <span>

/// The files that the bake makes of the art, and that sprites are read from.
namespace engine::atlas {

inline constexpr std::string_view IndexPath = "Art/Sprites";
inline constexpr std::string_view IndexExtension = ".index";
inline constexpr std::string_view PageExtension = ".page";

/// Smaller copies of a page are made down to this many halvings, which the padding around each sprite allows for.
inline constexpr int MipLevels = 2;
inline constexpr int Padding = 1 << MipLevels;

/// See Sprite::Data.
struct SpriteEntry {
    std::string name;
    Rect region;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Rect content;
    /// Left, top, right and bottom, or nothing.
    std::vector<float> border;

    void describe(Fields& fields);
};

struct Page {
    std::string path;
    int width = 0, height = 0;
    std::vector<SpriteEntry> sprites;

    void describe(Fields& fields);
};

struct Atlas {
    std::string name;
    /// Changes with the sources, so that the bake can tell what is up to date.
    std::string fingerprint;
    std::vector<Page> pages;

    void describe(Fields& fields);
};

using Index = std::vector<Atlas>;

/// A page's premultiplied pixels, as runs. Flat art packs well so, and unpacks several times faster than a PNG: a
/// page is read in the middle of a frame.
std::string packPixels(std::span<const std::uint32_t> pixels);
/// Four bytes a pixel; nothing when `packed` does not hold exactly `count` pixels.
std::optional<std::vector<std::uint8_t>> unpackPixels(std::string_view packed, size_t count);

} // namespace engine::atlas
