#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace KLib {

/// Paths of files and resources.
namespace FileHelper {

/// Joins with one "/"; a rooted `path2` is given back unchanged.
std::string combine(std::string_view path1, std::string_view path2);
/// The text after the last "/".
std::string getFileName(std::string_view path);
/// In the read-only asset folder.
std::string makeDataPath(std::string_view filename);
/// In the player's data folder.
std::string makePersistentDataPath(std::string_view filename);
/// The names of the folder's own files. Extensions are written with their dot. Throws when there is no such folder.
std::vector<std::string> getFiles(const std::string& path, bool withoutExtension,
                                  const std::set<std::string>& exceptExtentions = {});

} // namespace FileHelper

} // namespace KLib
