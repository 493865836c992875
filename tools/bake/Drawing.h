#pragma once

#include "engine/graphics/AtlasFormat.h"

namespace bake {

/// The pixels of one sprite, trimmed.
struct Drawing {
    engine::atlas::SpriteEntry entry;
    /// Red, green, blue and alpha in memory order, premultiplied; rows from the top.
    std::vector<std::uint32_t> pixels;
};

/// The most pixels that a drawing may have along either side.
inline constexpr int MaxDrawingSide = 2040;

/// Renders an SVG file as the sprite `name`, followed by a sprite "name.id" for each top-level group that has an id
/// and a pivot. Throws what is wrong with it.
std::vector<Drawing> renderSvg(const std::string& name, const std::string& svg);

} // namespace bake
