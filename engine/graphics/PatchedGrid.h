#pragma once

#include "engine/graphics/Painter.h"
#include "engine/graphics/device/Patches.h"

namespace engine {

/// A sheet of upright rectangles that shows a baked sprite, cut along the sprite's patches and sorted by what each
/// piece needs of the device. Upright edges meet exactly wherever they are cut; slanted ones would show cracks.
class PatchedGrid {
public:
    struct Pieces {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    static bool isUpright(const Affine& toScreen, std::span<const Vertex> vertices, int columns);

    /// `patches` are of a copy of the sprite's `content` that is `texels` large.
    PatchedGrid(std::span<const Patch> patches, const Rect& content, Vec2 texels, const Affine& toScreen,
                std::span<const Vertex> vertices, int columns, const Rect& clip);

    /// In screen pixels. The last two need no texture; each is empty unless it is worth a draw call.
    Pieces textured, translucent, opaque;

private:
    struct Piece {
        /// Opposite corners, with the colours of their edges.
        Vertex from, to;
        float pixels;
    };

    static void add(Pieces& pieces, const Piece& piece, bool isPlain);
};

} // namespace engine
