/*
 * Packs copies of baked images into one square texture and remembers where each went, by the
 * image's address and level. A request looks in the map first; a miss claims a cell, uploads the
 * pixels and records the corner. Clearing forgets the places and frees the cells, but keeps the
 * texture and the patches.
 */
#include "engine/graphics/device/SpriteCache.h"

#include "engine/graphics/AtlasFormat.h"
#include "engine/graphics/device/Pixels.h"

namespace engine {

namespace {

/// About twice what the busiest screen needs. Not a power of two, whose rows would fight over the same lines of the
/// processor's cache under software OpenGL.
constexpr int Side = 3520;
constexpr int Grid = 16;
constexpr int WhiteSide = 8;

} // namespace

SpriteCache::SpriteCache(std::shared_ptr<Device> device) : m_device(std::move(device))
{
    clear();
}

DeviceTexture& SpriteCache::texture()
{
    // The white square is uploaded once only, since clear() keeps the texture and sets its corner
    // aside again.
    if (!m_texture) {
        m_texture = std::make_unique<DeviceTexture>(m_device, Side, Side, DeviceTexture::Use::Drawing);
        const std::vector<std::uint8_t> white(WhiteSide * WhiteSide * BytesPerPixel, 255);
        m_texture->update({0, 0, WhiteSide, WhiteSide}, white.data(), WhiteSide);
    }
    return *m_texture;
}

std::optional<Vec2> SpriteCache::place(const BakedImage& image, int level)
{
    if (const auto known = m_places.find({&image, level}); known != m_places.end())
        return known->second;
    const std::optional<PixelRect> cell =
        claim(atlas::storedSide(image.width, level), atlas::storedSide(image.height, level));
    // A failed claim records nothing, so the same request can succeed after clear().
    if (!cell)
        return std::nullopt;
    texture().update(*cell, image.load(level).data(), cell->width);
    return m_places[{&image, level}] = Vec2(cell->x + atlas::Padding, cell->y + atlas::Padding);
}

const std::vector<Patch>& SpriteCache::patches(const BakedImage& image, int level)
{
    const auto [entry, isNew] = m_patches.try_emplace({&image, level});
    if (isNew) {
        const glm::ivec2 size(glm::ceil(image.sizeAt(level)));
        entry->second = findPatches(image.load(level), size.x, size.y);
    }
    return entry->second;
}

void SpriteCache::clear()
{
    m_places.clear();
    m_filledTo.assign(Side / Grid, 0);
    // The first column is 16 wide and the white square 8, so this one entry keeps cells off it.
    m_filledTo[0] = WhiteSide;
}

// The cache fills from the top, each cell going wherever it comes to lie highest.
std::optional<PixelRect> SpriteCache::claim(int width, int height)
{
    const int columns = (width + Grid - 1) / Grid;
    const int* const filledTo = m_filledTo.data();
    int best = 0, top = Side;
    // A cell must lie below the fullest column it spans, so a first column that is already no
    // higher than the best top is passed over without a scan.
    for (int first = 0; first + columns <= Side / Grid; ++first)
        if (filledTo[first] < top)
            if (const int y = *std::max_element(filledTo + first, filledTo + first + columns); y < top) {
                best = first;
                top = y;
            }
    // A cell wider than the texture is refused here too, because the loop never ran and top is
    // still Side.
    if (top + height > Side)
        return std::nullopt;
    std::fill_n(m_filledTo.begin() + best, columns, top + height);
    return PixelRect{best * Grid, top, width, height};
}

} // namespace engine
