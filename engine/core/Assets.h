#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The baked assets, by resource path: a path below the asset folder, without the file's extension.
class Assets {
public:
    static void setFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();

    /// The file of a resource, such as ("Sound/Se/SeBite", ".ogg"), when it exists.
    static std::optional<std::filesystem::path> file(std::string_view path, std::string_view extension);
    /// The contents of that file. Tables are ".txt"; templates, settings and fonts are ".json".
    static std::optional<std::string> read(std::string_view path, std::string_view extension);

    /// Makes `read` give `contents` for the rest of this run. For tests and tools.
    static void define(std::string_view path, std::string_view extension, std::string contents);
};

} // namespace engine
