#include "game/Game.h"

#include "engine/core/Assets.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "game/Components.h"
#include "game/shell/resources/InstallCheck.h"
#include "game/shell/scenes/DamagedSaveNotice.h"

using namespace engine;

std::unique_ptr<Application> startGame(ApplicationOptions options)
{
    if (options.dataDir.empty())
        options.dataDir = defaultDataDir("lurewick");
    auto application = std::make_unique<Application>(std::move(options));
    if (!Assets::file("Scenes/Start", ".json"))
        throw std::runtime_error("The game's assets are missing from " + Assets::folder().string());
    // The check binds every template, so it needs the game's components.
    registerGameComponents();
    checkInstall();
    DamagedSaveNotice::remember(application->preferences());
    Stage::current().loadScene("Start");
    return application;
}
