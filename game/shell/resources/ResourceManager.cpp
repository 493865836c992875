/*
 * Turns resource ids into paths through the resource table, and finds sprites by name.
 */
#include "game/shell/resources/ResourceManager.h"

#include "game/shell/resources/GameTableManager.h"

ResourceKey::ResourceKey(int resourceId) : path(GameTableManager::instance().getResourceFullPath(resourceId)) {}

Sprite ResourceManager::getSprite(std::string_view resPath) const
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    const Sprite sprite = Sprite::find(resPath.substr(resPath.rfind('/') + 1));
    if (!sprite)
        logNotFound(resPath);
    return sprite;
}

void ResourceManager::logNotFound(std::string_view path)
{
    Console::error("{0} is not found", path);
}
