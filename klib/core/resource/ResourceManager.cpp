/*
 * Finds sprites in an atlas first, and otherwise decodes them from a PNG picture.
 */
#include "klib/core/resource/ResourceManager.h"

#include "engine/core/Assets.h"
#include "klib/core/helper/FileHelper.h"

namespace KLib {

Sprite ResourceManagerBase::getSprite(const std::string& resPath)
{
    const Sprite sprite = getSpriteInAtlas(FileHelper::getFileName(resPath));
    return sprite ? sprite : load<Sprite>(resPath);
}

Sprite ResourceManagerBase::loadPicture(const std::string& resPath)
{
    const std::optional<std::string> bytes = Assets::read(resPath, ".png");
    std::optional<Picture> picture = bytes ? Picture::decode(*bytes) : std::nullopt;
    // A missing file and undecodable bytes both end as an empty sprite, which load logs and does
    // not cache.
    return picture ? Sprite::fromPicture(std::move(*picture)) : Sprite();
}

} // namespace KLib
