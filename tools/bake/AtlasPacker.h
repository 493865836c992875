#pragma once

#include "tools/bake/Drawing.h"

namespace bake {

struct PackedPage {
    /// All but its path.
    engine::atlas::Page page;
    std::vector<std::uint32_t> pixels;
};

/// Lays the drawings out on as few pages as it can, each with the white square that plain meshes draw with.
std::vector<PackedPage> packAtlas(std::vector<Drawing> drawings);

} // namespace bake
