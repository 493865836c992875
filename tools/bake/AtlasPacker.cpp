#include "tools/bake/AtlasPacker.h"

#include "engine/graphics/Texture.h"

#include <algorithm>

namespace bake {

namespace {

using engine::Texture;
using engine::atlas::Padding;

constexpr int PageWidth = MaxDrawingSide + 2 * Padding;
constexpr int MaxPageHeight = 4096;
/// Cells start on this grid, so that no pixel of a page's smaller copies mixes two of them.
constexpr int Grid = Padding;

int cellSide(int drawingSide)
{
    return (drawingSide + 2 * Padding + Grid - 1) / Grid * Grid;
}

/// A page that fills from the top, each cell going wherever it comes to lie highest.
class PageBuilder {
public:
    PageBuilder() : m_filledTo(PageWidth / Grid, 0)
    {
        claim(0, 0, Texture::WhiteSide, Texture::WhiteSide);
        for (int y = 0; y < Texture::WhiteSide; ++y)
            std::fill_n(&m_result.pixels[y * PageWidth], Texture::WhiteSide, 0xffffffff);
    }

    bool add(const Drawing& drawing)
    {
        const int width = cellSide(drawing.width), height = cellSide(drawing.height);
        int left = 0, top = MaxPageHeight;
        for (int x = 0; x + width <= PageWidth; x += Grid) {
            const auto first = m_filledTo.begin() + x / Grid;
            if (const int y = *std::max_element(first, first + width / Grid); y < top) {
                left = x;
                top = y;
            }
        }
        if (top + height > MaxPageHeight)
            return false;
        claim(left, top, width, height);

        // The padding repeats the edge, so that stretched and tiled sprites have no seams.
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* row = &drawing.pixels[std::clamp(y - Padding, 0, drawing.height - 1) * drawing.width];
            for (int x = 0; x < width; ++x)
                m_result.pixels[(top + y) * PageWidth + left + x] = row[std::clamp(x - Padding, 0, drawing.width - 1)];
        }
        m_result.page.sprites.push_back(drawing.entry);
        m_result.page.sprites.back().region = {static_cast<float>(left + Padding), static_cast<float>(top + Padding),
                                               static_cast<float>(drawing.width), static_cast<float>(drawing.height)};
        return true;
    }

    PackedPage finish() { return std::move(m_result); }

private:
    void claim(int left, int top, int width, int height)
    {
        std::fill_n(m_filledTo.begin() + left / Grid, width / Grid, top + height);
        m_result.page.width = PageWidth;
        m_result.page.height = std::max(m_result.page.height, top + height);
        m_result.pixels.resize(static_cast<size_t>(PageWidth) * m_result.page.height);
    }

    /// For each column of the grid, the first free row.
    std::vector<int> m_filledTo;
    PackedPage m_result;
};

} // namespace

std::vector<PackedPage> packAtlas(std::vector<Drawing> drawings)
{
    std::ranges::stable_sort(drawings, std::greater(), &Drawing::height);
    std::vector<PageBuilder> builders;
    for (const Drawing& drawing : drawings)
        if (std::ranges::none_of(builders, [&](PageBuilder& builder) { return builder.add(drawing); }))
            builders.emplace_back().add(drawing);

    std::vector<PackedPage> pages;
    for (PageBuilder& builder : builders)
        pages.push_back(builder.finish());
    return pages;
}

} // namespace bake
