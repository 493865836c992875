/*
 * Finds and reads the files of the asset folder; the folder and the texts set by `define` are kept
 * for the current run. `read` looks among those texts first and then on disk, while `file` looks
 * on disk alone, so a defined text has no file.
 */
#include "engine/core/Assets.h"

#include "engine/core/PerRun.h"
#include "engine/system/Files.h"

#include <map>

namespace engine {
namespace {

struct AssetStore {
    std::filesystem::path folder;
    std::map<std::string, std::string> defined;
};

} // namespace

void Assets::setFolder(std::filesystem::path folder)
{
    perRun<AssetStore>().folder = std::move(folder);
}

const std::filesystem::path& Assets::folder()
{
    return perRun<AssetStore>().folder;
}

std::optional<std::filesystem::path> Assets::file(std::string_view path, std::string_view extension)
{
    // Path and extension are simply joined: the folder "baked" with "Sound/Se/SeBite" and ".ogg"
    // gives "baked/Sound/Se/SeBite.ogg".
    std::string name = folder().string() + '/';
    name.append(path).append(extension);
    return fileExists(name) ? std::optional<std::filesystem::path>(name) : std::nullopt;
}

std::optional<std::string> Assets::read(std::string_view path, std::string_view extension)
{
    const auto& defined = perRun<AssetStore>().defined;
    if (const auto found = defined.find(std::string(path).append(extension)); found != defined.end())
        return found->second;
    const auto name = file(path, extension);
    return name ? readFile(*name) : std::nullopt;
}

void Assets::define(std::string_view path, std::string_view extension, std::string contents)
{
    perRun<AssetStore>().defined[std::string(path).append(extension)] = std::move(contents);
}

} // namespace engine
