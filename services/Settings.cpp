/*
 * Loads the services' settings from their JSON asset and hands out one changeable object. The two
 * describe methods tie the JSON field names to the members for engine::fromJson.
 */
#include "services/Settings.h"

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"

namespace services {
namespace {

struct LoadedSettings {
    LoadedSettings()
    {
        try {
            settings = engine::fromJson<Settings>(engine::Assets::read("Settings/Services", ".json").value_or(""));
        } catch (const engine::FieldError& error) {
            // The throw comes before the assignment, so the defaults stay in force, such as
            // "cloud" for cloudFolder.
            engine::log::error(std::string("Settings/Services: ") + error.what());
        }
    }

    Settings settings;
};

} // namespace

void Settings::Listing::describe(engine::Fields& fields)
{
    fields("id", id);
    fields("titleId", titleId);
    fields("price", price);
}

void Settings::describe(engine::Fields& fields)
{
    fields("applicationId", applicationId);
    fields("storePageUrl", storePageUrl);
    fields("cloudFolder", cloudFolder);
    fields("adConsentAppId", adConsentAppId);
    fields("caughtFishLeaderboardId", caughtFishLeaderboardId);
    fields("products", products);
}

Settings& settings()
{
    return engine::perRun<LoadedSettings>().settings;
}

} // namespace services
