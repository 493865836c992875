#pragma once

#include "engine/graphics/device/Device.h"
#include "engine/graphics/device/Patches.h"

#include <map>

namespace engine {

/// One texture that holds the baked sprites in use, each at the size of copy that it is drawn from. So all art shares
/// a draw call, its memory is constant, and showing something new costs only as much as that sprite is large.
class SpriteCache {
public:
    /// The middle of a white square, for plain meshes to draw with.
    static constexpr Vec2 White{4, 4};

    explicit SpriteCache(std::shared_ptr<Device> device);

    DeviceTexture& texture();
    /// Where the top left corner of that copy is, loading it if need be. Nothing when the cache is full.
    std::optional<Vec2> place(const BakedImage& image, int level);
    /// Of that copy; found when they are first asked for, and kept.
    const std::vector<Patch>& patches(const BakedImage& image, int level);
    /// Makes room by forgetting every sprite. Whatever is to be drawn with them must have gone to the device.
    void clear();

private:
    std::optional<PixelRect> claim(int width, int height);

    std::shared_ptr<Device> m_device;
    std::unique_ptr<DeviceTexture> m_texture;
    std::map<std::pair<const BakedImage*, int>, Vec2> m_places;
    std::map<std::pair<const BakedImage*, int>, std::vector<Patch>> m_patches;
    /// For each column of the grid, its first free row.
    std::vector<int> m_filledTo;
};

} // namespace engine
