#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

/// A rectangle of a sprite's pixels. Software OpenGL takes four times as long over a textured pixel as over a plain
/// one, and most of a panel or a hill is one colour or nothing at all, so large sprites are drawn patch by patch.
struct Patch {
    PixelRect region;
    /// A plain patch only goes evenly from one colour to another, from its top edge to its bottom edge.
    bool isPlain = false;
    Color top, bottom;
};

/// Covers all that can be seen of a picture, without overlaps. `padded` is premultiplied and framed as in an atlas.
std::vector<Patch> findPatches(const std::vector<std::uint8_t>& padded, int width, int height);

} // namespace engine
