/*
 * Fetches the values that come from settings or the start options, while the fixed names stay in
 * the header.
 */
#include "game/shell/settings/GameConstants.h"

#include "engine/app/Application.h"
#include "game/shell/settings/GameSettings.h"

namespace {

struct Cipher {
    std::string key;
    std::string iv;

    void describe(Fields& fields)
    {
        fields("key", key);
        fields("iv", iv);
    }
};

const Cipher& cipher()
{
    // The parsed asset is kept after the first use, so the accessors below can return references
    // into it.
    return settingsAsset<Cipher>("Settings/Cipher");
}

} // namespace

const std::string& GameConstants::AESKey()
{
    return cipher().key;
}

const std::string& GameConstants::AESIv()
{
    return cipher().iv;
}

const std::string& GameConstants::FacebookUrl()
{
    return GameSettings::instance().social().facebook.pageUrl;
}

std::string GameConstants::ScreenShotPath()
{
    // Only composes the path; nothing is created.
    return (Application::current().options().dataDir / "Screenshot_Lurewick.png").string();
}
