#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace KLib {

/// Opens addresses through the operating system.
namespace ApplicationHelper {

/// The app's page in the store.
void openMarket(const std::string& packageName);
void openUrl(const std::string& url);

} // namespace ApplicationHelper

/// Starts a message in the player's mail program.
class Mail {
public:
    void send(const std::string& mailto, std::string_view subject, std::string_view body) const;
};

/// Questions about the device.
namespace AndroidHelper {

/// The number after the first "-" of a description such as "OS 8.0 / API-26 (build)"; 0 when there is none.
int getApiLevel(std::string_view operatingSystem);
int getApiLevel();
bool isOreoOver();
/// The PNG and JPEG pictures as "file:///" addresses; at most `limit` when that is above 0.
std::vector<std::string> getAllGalleryImagePaths(int limit);

} // namespace AndroidHelper

} // namespace KLib
