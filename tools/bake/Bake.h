#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Brings the asset folder up to date with the content folder: what has changed is made anew, and what has no source
/// any more is removed. Gives one line for each broken file, which begins with that file's path.
std::vector<std::string> bakeContent(const std::filesystem::path& content, const std::filesystem::path& assets);

} // namespace bake
