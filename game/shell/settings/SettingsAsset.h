#pragma once

#include "engine/core/PerRun.h"
#include "game/Prelude.h"

/// Throws when there is no such asset.
std::string readSettingsAsset(std::string_view path);

/// The settings of type T, read from `path` on first use. While that fails, each use throws and the next tries again.
template <class T>
T& settingsAsset(std::string_view path)
{
    std::optional<T>& settings = perRun<std::optional<T>>();
    if (!settings)
        settings = fromJson<T>(readSettingsAsset(path));
    return *settings;
}
