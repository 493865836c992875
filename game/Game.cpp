#include "game/Game.h"

#include "engine/core/Assets.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "game/Components.h"
#include "game/shell/resources/InstallCheck.h"
#include "game/shell/scenes/DamagedSaveNotice.h"

using namespace engine;

namespace {

/// The folders that the start looked in for the assets: the one it was given, or each place up to the one it took.
std::string placesLookedIn(bool wasGiven)
{
    if (wasGiven)
        return Assets::folder().string();
    std::string places;
    for (const std::filesystem::path& place : assetPlaces()) {
        places += (places.empty() ? "" : " and from ") + place.string();
        if (exists(place))
            break;
    }
    return places;
}

} // namespace

std::unique_ptr<Application> startGame(ApplicationOptions options)
{
    if (options.dataDir.empty())
        options.dataDir = defaultDataDir("lurewick");
    const bool isAssetDirGiven = !options.assetDir.empty();
    auto application = std::make_unique<Application>(std::move(options));
    if (!Assets::file("Scenes/Start", ".json"))
        throw std::runtime_error("The game's assets are missing from " + placesLookedIn(isAssetDirGiven));
    // The check binds every template, so it needs the game's components.
    registerGameComponents();
    checkInstall();
    DamagedSaveNotice::remember(application->preferences());
    Stage::current().loadScene("Start");
    return application;
}
