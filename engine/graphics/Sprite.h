#pragma once

#include "engine/core/Fields.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    /// From the bytes of a PNG or JPEG file; nothing when they are neither.
    static std::optional<Picture> decode(std::string_view bytes);
    std::string encodePng() const;
};

class Texture;

/// A named picture, usually a region of an atlas. Cheap to copy; an empty one tests false. Its pixels are loaded
/// only when it is first drawn. As a field it is the sprite's name.
class Sprite {
public:
    /// Drawing units in one unit of the world.
    static constexpr float PixelsPerUnit = 100;

    struct Data;

    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}

    /// The baked sprite of that name, or an empty one.
    static Sprite find(std::string_view name);
    /// `pivot` is a fraction of the size, from the lower left corner.
    static Sprite fromPicture(Picture picture, Vec2 pivot = Vec2(0.5f));

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Sprite&) const = default;
    const std::string& name() const;
    /// In drawing units (the pixels of its SVG source).
    Vec2 size() const;
    Vec2 pivot() const;
    /// A copy of its pixels.
    Picture picture() const;
    const Data& data() const;

private:
    std::shared_ptr<const Data> m_data;
};

template <>
struct Codec<Sprite> {
    /// How a field that names a sprite that is not baked fails, so that a check can tell missing art apart.
    static constexpr std::string_view NoSuchSprite = "there is no sprite";

    static void read(const Reader& in, Sprite& sprite);
};

} // namespace engine
