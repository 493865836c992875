#pragma once

#include "tools/bake/Drawing.h"

namespace bake {

/// A sprite as its atlas file holds it. The entry's offsets count from the start of `bytes`.
struct PackedSprite {
    engine::atlas::SpriteEntry entry;
    std::string bytes;
};

/// Pads and packs the drawing and its smaller copies.
PackedSprite packLevels(Drawing drawing);

} // namespace bake
