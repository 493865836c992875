/*
 * Builds store, web and mail addresses for the device service to open, and answers questions about
 * the device from its system description and its list of gallery files.
 */
#include "klib/core/platform/PlatformHelpers.h"

#include "engine/system/Http.h"
#include "klib/core/Console.h"
#include "services/Device.h"

#include <algorithm>
#include <filesystem>

namespace KLib {

using engine::escapeUrl;
using services::device;

void ApplicationHelper::openMarket(const std::string& packageName)
{
    openUrl("market://details?id=" + packageName);
}

void ApplicationHelper::openUrl(const std::string& url)
{
    device().openUrl(url);
}

void Mail::send(const std::string& mailto, std::string_view subject, std::string_view body) const
{
    // Subject and body are escaped so that an "&" or a space in them cannot break the address
    // apart; mailto goes in unchanged.
    device().openUrl("mailto:" + mailto + "?subject=" + escapeUrl(subject) + "&body=" + escapeUrl(body));
}

int AndroidHelper::getApiLevel(std::string_view operatingSystem)
{
    constexpr std::size_t Length = 3;
    const std::size_t dash = operatingSystem.find('-');
    // Three characters must follow the dash: "API-26 (" leaves "26 " to parse, and a shorter rest
    // gives 0.
    if (dash == std::string_view::npos || dash + Length >= operatingSystem.size())
        return 0;
    return engine::parseInt(operatingSystem.substr(dash + 1, Length)).value_or(0);
}

int AndroidHelper::getApiLevel()
{
    return getApiLevel(device().operatingSystem());
}

bool AndroidHelper::isOreoOver()
{
    return getApiLevel() > 25;
}

std::vector<std::string> AndroidHelper::getAllGalleryImagePaths(int limit)
{
    std::vector<std::string> paths;
    Console::guarded([&] {
        for (const std::string& file : device().galleryFiles()) {
            std::string extension = std::filesystem::path(file).extension();
            std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
            if (extension == ".png" || extension == ".jpg" || extension == ".jpeg")
                paths.push_back("file:///" + file);
            // A limit of 0 or less never stops the search. The return leaves just the lambda, so
            // the paths found so far are still handed back.
            if (limit > 0 && std::ssize(paths) == limit)
                return;
        }
    });
    return paths;
}

} // namespace KLib
