/*
 * Makes sprites from two sources and answers questions about them. Lookups by name go to an index
 * filled from the atlas index file, whose entries say where the pixels lie without loading them,
 * while a picture made at run time becomes a texture with one sprite over the whole of it. The
 * accessors go through `data`, so an empty sprite answers with defaults.
 */
#include "engine/graphics/Sprite.h"

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/graphics/AtlasFormat.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/device/Pixels.h"
#include "engine/system/Format.h"

#include <map>

namespace engine {

namespace {

/// Every baked sprite, by name.
class SpriteIndex {
public:
    SpriteIndex()
    {
        const std::string text = Assets::read(atlas::IndexPath, atlas::IndexExtension).value_or("[]");
        atlas::Index index;
        try {
            index = fromJson<atlas::Index>(text);
        } catch (const std::exception& error) {
            // As with a damaged atlas, the game goes on without the art.
            log::error(format("{0}{1} is damaged, so the game is drawn without its art: {2}", atlas::IndexPath,
                              atlas::IndexExtension, error.what()));
        }
        // A failed parse throws before the assignment, so `index` is still empty here and nothing
        // is added.
        for (const atlas::Atlas& baked : index)
            for (const atlas::SpriteEntry& entry : baked.sprites)
                add(baked.path, entry);
    }

    Sprite find(std::string_view name) const
    {
        const auto found = m_sprites.find(name);
        return found == m_sprites.end() ? Sprite() : found->second;
    }

private:
    void add(const std::string& atlasPath, const atlas::SpriteEntry& entry)
    {
        Sprite::Data data{.name = entry.name, .size = entry.size, .pivot = entry.pivot, .content = entry.content};
        data.baked = std::make_shared<BakedImage>(BakedImage{atlasPath, entry.width, entry.height, entry.offsets});
        // In the order left, top, right, bottom; a list of any other length leaves all four widths
        // at zero.
        if (entry.border.size() == 4)
            data.border = {entry.border[0], entry.border[1], entry.border[2], entry.border[3]};
        // The last of several entries with one name wins.
        m_sprites[entry.name] = Sprite(std::make_shared<Sprite::Data>(std::move(data)));
    }

    std::map<std::string, Sprite, std::less<>> m_sprites;
};

} // namespace

Sprite cutSprite(std::shared_ptr<Texture> texture, const PixelRect& region, Vec2 pivot)
{
    // With no baked image set, `picture` takes the pixels from the texture.
    return Sprite(std::make_shared<Sprite::Data>(
        Sprite::Data{"", std::move(texture), region, nullptr, Vec2(region.width, region.height), pivot}));
}

Sprite Sprite::find(std::string_view name)
{
    return perRun<SpriteIndex>().find(name);
}

Sprite Sprite::fromPicture(Picture picture, Vec2 pivot)
{
    if (picture.pixels.empty())
        return {};
    auto texture = std::make_shared<Texture>(picture.width, picture.height);
    texture->update(0, 0, picture);
    return cutSprite(std::move(texture), {0, 0, picture.width, picture.height}, pivot);
}

const Sprite::Data& Sprite::data() const
{
    static const Data none;
    return m_data ? *m_data : none;
}

const std::string& Sprite::name() const
{
    return data().name;
}

Vec2 Sprite::size() const
{
    return data().size;
}

Vec2 Sprite::pivot() const
{
    return data().pivot;
}

Picture Sprite::picture() const
{
    // Stored rows include the padding, so the row length is the stored side, and the region starts
    // past the padding to leave the frame out.
    if (const BakedImage* image = data().baked.get())
        return unpremultiplied(image->load(0).data(), atlas::storedSide(image->width, 0),
                               {atlas::Padding, atlas::Padding, image->width, image->height});
    return m_data ? m_data->texture->read(m_data->region) : Picture();
}

void Codec<Sprite>::read(const Reader& in, Sprite& sprite)
{
    const bool isNone = in.isNull() || in.string().empty();
    // Assigned before the check, so an unknown name leaves the sprite empty, whatever it held
    // before.
    sprite = isNone ? Sprite() : Sprite::find(in.string());
    if (!sprite && !isNone)
        in.fail(std::string(NoSuchSprite) + " \"" + in.string() + '"');
}

} // namespace engine
