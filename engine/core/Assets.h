#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The baked assets, by resource path: a path below the asset folder, without the file's extension.
class Assets {
public:
    /// The bake's list of the files that it made, one path below the folder with its extension a line.
    static constexpr std::string_view ListPath = "Assets", ListExtension = ".index";

    static void setFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();

    /// The file of a resource, such as ("Sound/Se/SeBite", ".ogg"), when it exists.
    static std::optional<std::filesystem::path> file(std::string_view path, std::string_view extension);
    /// The contents of that file. Tables are ".txt"; templates, settings and fonts are ".json".
    static std::optional<std::string> read(std::string_view path, std::string_view extension);

    /// Makes `read` give `contents` for the rest of this run. For tests and tools.
    static void define(std::string_view path, std::string_view extension, std::string contents);
};

/// A file of the asset folder that is missing, or that does not hold what it should.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, const std::string& fault)
        : std::runtime_error(file + ": " + fault), m_file(std::move(file))
    {
    }

    /// Below the asset folder, with its extension.
    const std::string& file() const { return m_file; }

private:
    std::string m_file;
};

} // namespace engine
