#include "engine/graphics/device/Patches.h"

#include "engine/graphics/AtlasFormat.h"
#include "engine/graphics/device/Pixels.h"

#include <cstring>

namespace engine {

namespace {

/// How far a plain patch may stray from the pixels that it stands for, out of 255.
constexpr float Tolerance = 2;
/// A picture is cut into about this many cells along its longer side.
constexpr int CellsAlong = 64, SmallestCell = 4;

/// Every test looks one pixel beyond its region, as the texture filter does.
class PatchFinder {
public:
    PatchFinder(const std::vector<std::uint8_t>& padded, int width, int height)
        : m_pixels(padded.data()), m_width(width), m_height(height),
          m_cell(std::max(std::max(width, height) / CellsAlong, SmallestCell))
    {
    }

    std::vector<Patch> find() const
    {
        std::vector<Patch> patches;
        for (int y = 0; y < m_height; y += m_cell)
            for (const Patch& run : runsOfRow(y))
                addBelow(patches, run);
        std::erase_if(patches, [this](const Patch& patch) { return patch.isPlain && isClear(patch.region); });
        for (Patch& patch : patches) {
            patch.top = colorAtEdge(patch.region.x, patch.region.y);
            patch.bottom = colorAtEdge(patch.region.x, patch.region.y + patch.region.height);
        }
        return patches;
    }

private:
    std::vector<Patch> runsOfRow(int y) const
    {
        std::vector<Patch> runs;
        for (int x = 0; x < m_width; x += m_cell) {
            const PixelRect cell{x, y, std::min(m_cell, m_width - x), std::min(m_cell, m_height - y)};
            const bool isPlain = hasEvenRows(cell) && isRamp(x, y, cell.height);
            // Neighbours overlap by their margins, so two plain ones have the same colours.
            if (!runs.empty() && runs.back().isPlain == isPlain)
                runs.back().region.width += cell.width;
            else
                runs.push_back({cell, isPlain});
        }
        return runs;
    }

    /// Lengthens the patch that ends just above `run` where the two make one.
    void addBelow(std::vector<Patch>& patches, const Patch& run) const
    {
        const auto above = std::ranges::find_if(patches, [&](const Patch& patch) {
            const auto [x, y, width, height] = patch.region;
            return x == run.region.x && width == run.region.width && y + height == run.region.y &&
                   patch.isPlain == run.isPlain && (!run.isPlain || isRamp(x, y, height + run.region.height));
        });
        if (above == patches.end())
            patches.push_back(run);
        else
            above->region.height += run.region.height;
    }

    bool hasEvenRows(const PixelRect& region) const
    {
        for (int y = region.y - 1; y <= region.y + region.height; ++y)
            if (std::memcmp(at(region.x - 1, y), at(region.x, y), (region.width + 1) * BytesPerPixel) != 0)
                return false;
        return true;
    }

    bool isRamp(int x, int top, int height) const
    {
        for (int channel = 0; channel < BytesPerPixel; ++channel) {
            const float first = at(x, top - 1)[channel], last = at(x, top + height)[channel];
            for (int row = 0; row < height; ++row)
                if (std::abs(at(x, top + row)[channel] - lerpUnclamped(first, last, (row + 1.f) / (height + 1))) >
                    Tolerance)
                    return false;
        }
        return true;
    }

    /// Of a plain region.
    bool isClear(const PixelRect& region) const
    {
        return at(region.x, region.y - 1)[3] == 0 && at(region.x, region.y + region.height)[3] == 0;
    }

    /// Between row `y` and the one above it.
    Color colorAtEdge(int x, int y) const
    {
        const auto sum = [&](int channel) { return static_cast<float>(at(x, y - 1)[channel] + at(x, y)[channel]); };
        const float alpha = sum(3);
        return alpha > 0 ? Color{sum(0) / alpha, sum(1) / alpha, sum(2) / alpha, alpha / (2 * 255)} : Color::clear();
    }

    const std::uint8_t* at(int x, int y) const
    {
        return m_pixels + ((y + atlas::Padding) * (m_width + 2 * atlas::Padding) + x + atlas::Padding) * BytesPerPixel;
    }

    const std::uint8_t* m_pixels;
    int m_width, m_height, m_cell;
};

} // namespace

std::vector<Patch> findPatches(const std::vector<std::uint8_t>& padded, int width, int height)
{
    return PatchFinder(padded, width, height).find();
}

} // namespace engine
