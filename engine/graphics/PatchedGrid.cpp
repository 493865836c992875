/*
 * Cuts the cells of an upright sheet along a sprite's patches and sorts the pieces into textured,
 * translucent and opaque ones. The constructor knows a cell only by its first and last corners, so
 * isUpright must have approved the sheet before. Plain pieces wait until their visible pixels have
 * been added up, because a kind that covers too few joins the textured list.
 */
#include "engine/graphics/PatchedGrid.h"

namespace engine {

namespace {

/// Plain pieces cost two draw calls, one of their own and one to go back to the texture. This many pixels repay them.
constexpr float FewestPlainPixels = 16000;

/// Calls `visit` with the four corners of each cell, the first and the last being opposite.
template <class Visit>
void forEachCell(std::span<const Vertex> vertices, size_t columns, Visit visit)
{
    // The last vertex of a row begins no cell: with four columns, i = 3 is skipped.
    for (size_t i = 0; i + columns + 1 < vertices.size(); ++i)
        if ((i + 1) % columns != 0)
            visit(vertices[i], vertices[i + 1], vertices[i + columns], vertices[i + columns + 1]);
}

/// As the device blends them: what can hardly be seen has hardly any say in the colour.
Color mixByOpacity(Color from, Color to, float t)
{
    const float alpha = from.a + (to.a - from.a) * t;
    // Halfway from an opaque colour to a clear one, alpha is 0.5 and the clear one's share 0, so
    // the hue stays. Two clear ends would divide by zero.
    return alpha > 0 ? lerpUnclamped(from, to, to.a * t / alpha).withAlpha(alpha) : Color::clear();
}

} // namespace

bool PatchedGrid::isUpright(const Affine& toScreen, std::span<const Vertex> vertices, int columns)
{
    // Pieces get white or the patch's colours, so colours of the sheet's own would be lost.
    bool upright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0 &&
                   std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color == Color::white(); });
    const auto inLine = [](const Vertex& a, const Vertex& b, int axis) {
        return a.position[axis] == b.position[axis] && a.uv[axis] == b.uv[axis];
    };
    forEachCell(vertices, columns, [&](const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const auto fits = [&](int along) {
            const int across = 1 - along;
            return inLine(a, b, across) && inLine(c, d, across) && inLine(a, c, along) && inLine(b, d, along);
        };
        // Rows may run along x or, in a sheet turned by a quarter, along y.
        upright = upright && (fits(0) || fits(1));
    });
    return upright;
}

PatchedGrid::PatchedGrid(std::span<const Patch> patches, const Rect& content, Vec2 texels, const Affine& toScreen,
                         std::span<const Vertex> vertices, int columns, const Rect& clip)
{
    const auto uvAt = [&](int x, int y) {
        // Regions count y downwards and uvs upwards. One that reaches past the copy's edge is held
        // at 1.
        const Vec2 fraction = glm::min(Vec2(x, y) / texels, 1.f);
        return content.min() + content.size() * Vec2(fraction.x, 1 - fraction.y);
    };
    std::vector<Piece> plain[2];
    forEachCell(vertices, columns, [&](const Vertex& first, const Vertex&, const Vertex&, const Vertex& last) {
        const Vec2 from = toScreen.point(first.position), to = toScreen.point(last.position);
        const Vec2 cellMin = glm::min(first.uv, last.uv), cellMax = glm::max(first.uv, last.uv);
        for (const Patch& patch : patches) {
            const auto [x, y, width, height] = patch.region;
            const Vec2 low = uvAt(x, y + height), high = uvAt(x + width, y);
            const Vec2 min = glm::max(low, cellMin), max = glm::min(high, cellMax);
            // Also skips cells without a uv extent, so the division in `corner` cannot be by zero.
            if (min.x >= max.x || min.y >= max.y)
                continue;
            const auto corner = [&](Vec2 uv) {
                return Vertex{glm::mix(from, to, (uv - first.uv) / (last.uv - first.uv)),
                              mixByOpacity(patch.bottom, patch.top, (uv.y - low.y) / (high.y - low.y)), uv};
            };
            Piece piece{corner(min), corner(max)};
            const Vec2 shown = glm::min(glm::max(piece.from.position, piece.to.position), clip.max()) -
                               glm::max(glm::min(piece.from.position, piece.to.position), clip.min());
            if (shown.x <= 0 || shown.y <= 0)
                continue;
            piece.pixels = shown.x * shown.y;
            // The index is 1 only if both edges are fully opaque.
            if (patch.isPlain)
                plain[patch.top.a == 1 && patch.bottom.a == 1].push_back(piece);
            else
                add(textured, piece, false);
        }
    });

    for (const bool isOpaque : {false, true}) {
        float pixels = 0;
        for (const Piece& piece : plain[isOpaque])
            pixels += piece.pixels;
        // Judged for each kind apart: with 10000 translucent and 20000 opaque pixels, only the
        // opaque pieces stay plain.
        const bool repays = pixels >= FewestPlainPixels;
        for (const Piece& piece : plain[isOpaque])
            add(!repays ? textured : isOpaque ? opaque : translucent, piece, repays);
    }
}

void PatchedGrid::add(Pieces& pieces, const Piece& piece, bool isPlain)
{
    // The indices go first, while the number of vertices is still that of the piece's first one.
    for (const int index : {0, 1, 2, 2, 1, 3})
        pieces.indices.push_back(static_cast<int>(pieces.vertices.size()) + index);
    // The row gives y and the colour, the column x, so a plain piece shades only from bottom to
    // top.
    for (const Vertex& row : {piece.from, piece.to})
        for (const Vertex& column : {piece.from, piece.to})
            pieces.vertices.push_back(
                {{column.position.x, row.position.y}, isPlain ? row.color : Color::white(), {column.uv.x, row.uv.y}});
}

} // namespace engine
