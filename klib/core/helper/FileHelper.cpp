/*
 * Builds paths and lists folders; the two path makers put a file name under a base folder through
 * combine.
 */
#include "klib/core/helper/FileHelper.h"

#include "engine/app/Application.h"
#include "engine/core/Assets.h"

namespace KLib::FileHelper {

std::string combine(std::string_view path1, std::string_view path2)
{
    // Appending an empty path would leave a separator at the end, so that case returns `path1` as
    // it is.
    return path2.empty() ? std::string(path1) : (std::filesystem::path(path1) / path2).string();
}

std::string getFileName(std::string_view path)
{
    // Without a "/", rfind gives npos, and adding 1 wraps it to 0: the whole text is kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string makeDataPath(std::string_view filename)
{
    return combine(engine::Assets::folder().string(), filename);
}

std::string makePersistentDataPath(std::string_view filename)
{
    return combine(engine::Application::current().options().dataDir.string(), filename);
}

std::vector<std::string> getFiles(const std::string& path, bool withoutExtension,
                                  const std::set<std::string>& exceptExtentions)
{
    std::vector<std::string> names;
    // The iterator's order is unspecified, so callers that need one must sort.
    for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file() && !exceptExtentions.contains(entry.path().extension()))
            names.push_back(withoutExtension ? entry.path().stem() : entry.path().filename());
    return names;
}

} // namespace KLib::FileHelper
