/*
 * Hands the game's requests to the desktop: addresses and files go to xdg-open and apps to gio
 * launch, all through startDesktopProgram. isAppInstalled and launchApp share one lookup of
 * launcher entries, so they agree on what is installed. Market addresses become store page
 * addresses from the settings, or lead to a sheet when no page is set.
 */
#include "services/Device.h"

#include "engine/core/PerRun.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/Process.h"
#include "services/Settings.h"
#include "services/local/Desktop.h"
#include "services/local/Sheets.h"

#include <filesystem>
#include <sstream>

#include <sys/utsname.h>

namespace services {
namespace {

using engine::format;
namespace fs = std::filesystem;
namespace log = engine::log;

/// An app counts as installed when the desktop has a launcher entry with its package name.
std::optional<std::string> findDesktopEntry(const std::string& packageName)
{
    // The name becomes part of a path below, so one with a "/" must not get that far.
    if (!isPackageName(packageName))
        return std::nullopt;
    const std::string systemDirs = engine::environmentVariable("XDG_DATA_DIRS");
    std::istringstream dirs(engine::defaultDataDir("") + ":" +
                            (systemDirs.empty() ? "/usr/local/share:/usr/share" : systemDirs));
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path entry = fs::path(dir) / "applications" / (packageName + ".desktop");
        // An empty or relative folder in the list gives a relative path, which is skipped, as it
        // would depend on the working directory.
        if (entry.is_absolute() && engine::fileExists(entry))
            return entry;
    }
    return std::nullopt;
}

class LocalDevice final : public Device {
public:
    void openUrl(const std::string& url) override
    {
        constexpr std::string_view Market = "market://details?id=";
        log::info("Open " + url);
        if (url.starts_with(Market)) {
            if (settings().storePageUrl.empty())
                NoStorePageSheet::open();
            else
                startDesktopProgram({"xdg-open", settings().storePageUrl + url.substr(Market.size())});
        } else if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) {
            startDesktopProgram({"xdg-open", url});
        } else {
            log::warning(format("\"{0}\" is not an address that can be opened", url));
        }
    }

    /// A desktop has no share sheet; the file opens in its usual program, from which it can be sent on.
    bool shareFile(const std::string& path, const std::string& subject, const std::string& text) override
    {
        log::info(format("Share {0} ({1}{2}{3})", path, subject, text.empty() ? "" : ": ", text));
        constexpr const char* Opener = "xdg-open";
        // This test comes first because startDesktopProgram returns true in a headless run even
        // when the program is missing.
        if (!engine::isProgramOnPath(Opener)) {
            log::warning(format("There is no {0} to open {1}", Opener, path));
            return false;
        }
        // An absolute path starts with "/", so a file name that begins with "-" is not taken for
        // an option.
        return startDesktopProgram({Opener, fs::absolute(path)});
    }

    bool isAppInstalled(const std::string& packageName) override { return findDesktopEntry(packageName).has_value(); }

    void launchApp(const std::string& packageName) override
    {
        const auto entry = findDesktopEntry(packageName);
        // In a headless run startDesktopProgram succeeds without starting anything, so there only
        // a missing entry throws.
        if (!entry || !startDesktopProgram({"gio", "launch", *entry}))
            throw std::runtime_error(format("{0} cannot be launched", packageName));
        log::info("Launch " + packageName);
    }

    std::string operatingSystem() override
    {
        utsname system{};
        uname(&system);
        // Only the bare version: a "-" in a description introduces an API level, and a desktop has none.
        const std::string_view release = system.release;
        // On Linux a release of "6.8.0-45-generic" gives "Linux 6.8.0". Without a "-", find
        // returns npos and the whole release is kept.
        return format("{0} {1}", system.sysname, release.substr(0, release.find('-')));
    }

    std::vector<std::string> galleryFiles() override
    {
        const fs::path folder = engine::environmentVariable("HOME") + "/Pictures";
        std::vector<std::string> files;
        std::error_code missing;
        // With the error code, a missing folder gives no entries instead of an exception.
        for (const auto& entry : fs::directory_iterator(folder, missing)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        std::ranges::sort(files);
        return files;
    }
};

} // namespace

bool isPackageName(const std::string& text)
{
    return engine::isWord(text, "._");
}

Device& device()
{
    return engine::perRun<LocalDevice>();
}

} // namespace services
