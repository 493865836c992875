/*
 * Sets up, steps and ends one run. The constructor claims the single running slot, discards
 * leftovers and then prepares the shared services; the destructor clears the stage and the per-run
 * objects before it gives the slot up. Frames, pausing and quitting each go through commit(),
 * which saves the preferences.
 */
#include "engine/app/Application.h"

#include "engine/Components.h"
#include "engine/app/Input.h"
#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"

#include <algorithm>

namespace engine {
namespace {

Application* running = nullptr;

/// The first place that is there, or else the first place.
std::filesystem::path findAssets()
{
    const std::vector<std::filesystem::path> places = assetPlaces();
    const auto found = std::ranges::find_if(places, [](const auto& place) { return exists(place); });
    return found == places.end() ? places.front() : *found;
}

} // namespace

std::vector<std::filesystem::path> assetPlaces()
{
    const std::filesystem::path folder = executableDir();
    return {folder / "assets", folder.parent_path() / "share/lurewick/assets"};
}

Application::Application(ApplicationOptions options) : m_options(std::move(options))
{
    if (running)
        throw std::logic_error("An application is running already");
    if (!m_options.timeSource)
        m_options.timeSource = std::make_shared<SystemTimeSource>();
    if (m_options.assetDir.empty())
        m_options.assetDir = findAssets();
    // Throws on an unusable data folder while running is still null, so a later Application can be
    // made.
    m_preferences = std::make_unique<Preferences>(m_options.dataDir);
    m_clock = std::make_unique<Clock>(*m_options.timeSource, *m_preferences);

    detail::endRun(); // Whatever was made while no application ran must not leak into this run.
    running = this;
    Assets::setFolder(m_options.assetDir);
    Random::shared() = Random(m_options.seed);
    // Complementing the seed gives the second generator a different one that still repeats from
    // run to run.
    Random::system() = Random(~m_options.seed);
    // Made now, so that it listens to Phase::Input from the first frame on.
    Input::current();
    registerEngineComponents();
}

Application::~Application()
{
    // Goes first, because what components do as they end may need current(), which throws once
    // running is null.
    Stage::current().clear();
    detail::endRun();
    running = nullptr;
}

Application& Application::current()
{
    if (!running)
        throw std::logic_error("No application is running");
    return *running;
}

std::string Application::version()
{
    return LUREWICK_VERSION;
}

void Application::runFrame(float realSeconds)
{
    if (m_paused || m_hasQuit)
        return;
    Stage::current().runFrame(realSeconds);
    commit();
    if (m_quitRequested)
        quit();
}

void Application::setPaused(bool paused)
{
    if (paused == m_paused || m_hasQuit)
        return;
    m_paused = paused;
    Stage::current().notifyPaused(paused);
    pauseChanged.emit(paused);
    commit();
}

void Application::quit()
{
    if (m_hasQuit)
        return;
    // Has to come before m_hasQuit is set, after which setPaused() does nothing. Setting the flag
    // before the hooks makes a quit() from one of them return at once.
    setPaused(true);
    m_hasQuit = true;
    Stage::current().notifyQuit();
    commit();
}

void Application::commit()
{
    m_clock->update();
    m_preferences->commit();
}

} // namespace engine
