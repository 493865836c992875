/*
 * Reads a settings asset as JSON text, throwing an error that names the path when it is missing.
 */
#include "game/shell/settings/SettingsAsset.h"

#include "engine/core/Assets.h"

std::string readSettingsAsset(std::string_view path)
{
    std::optional<std::string> text = Assets::read(path, ".json");
    if (!text)
        throw std::runtime_error(std::string(path) + " is not found");
    return std::move(*text);
}
