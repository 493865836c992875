#pragma once

#include <string>
#include <vector>

namespace services {

/// What the operating system does for the game: links, sharing and other apps. The local one hands these to the
/// desktop's own programs; in a headless run, or where there is no such program, it only logs them.
class Device {
public:
    virtual ~Device() = default;

    /// Takes http, https, mailto and market addresses.
    virtual void openUrl(const std::string& url) = 0;
    /// False when nothing on this device can take the file, which the player should then be told.
    virtual bool shareFile(const std::string& path, const std::string& subject, const std::string& text = {}) = 0;

    virtual bool isAppInstalled(const std::string& packageName) = 0;
    /// Throws std::runtime_error when the app cannot be started.
    virtual void launchApp(const std::string& packageName) = 0;

    virtual std::string operatingSystem() = 0;
    /// The files in the player's picture folder.
    virtual std::vector<std::string> galleryFiles() = 0;
};

Device& device();

/// Whether the text is `[A-Za-z0-9._]+`, and so safe in a link, a file name or an argument list.
bool isPackageName(const std::string& text);

} // namespace services
