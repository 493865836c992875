/*
 * Plays the game frame by frame through the driver and times each step. The waits all go through
 * runUntil, which calls time once per frame, and time adds its samples to m_frames until
 * takeFrames empties them. Limits are therefore counted in game time, not by the clock, and
 * waiting adds samples like any other play. awaitSea brings the game to rest: sailing, casting and
 * changing to Play end with it, so the next action can begin from there.
 */
#include "tools/bench/TimedGame.h"

#include "engine/graphics/Display.h"
#include "engine/scene/Stage.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/shell/constants/Names.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/windows/GameUIManager.h"

#include <ctime>

namespace {

double secondsOf(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Equips whichever entry comes last in the order of entries().
void ownAll(UserOwned& owned)
{
    int last = 0;
    for (const auto& [id, entry] : owned.entries())
        owned.acquire(last = id);
    owned.equip(last);
}

} // namespace

double processorSeconds()
{
    return secondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

double wallSeconds()
{
    return secondsOf(CLOCK_MONOTONIC);
}

// The game is given a fixed moment as its present, so what depends on the date does not change
// from run to run.
TimedGame::TimedGame(const std::filesystem::path& dataDir, bool draws)
    : m_driver({.dataDir = dataDir, .now = DateTime::parse("2026-01-05 12:00:00")}), m_draws(draws)
{
}

void TimedGame::finishSave()
{
    User& user = User::instance();
    await("the saves to be read", [&] { return user.isInitialized(); });
    user.userInfo().setShowCartoon(true);
    user.userTutorial().completeAll();
    user.userInfo().setAskReview(true);
    user.userInfo().setNoAds(true);
    user.userDailyReserve().reserve();
    user.userContinuousLoginBait().doneLogin();
    user.userCurrency().increaseGold(12'345'678);
    ownAll(user.userBoat());
    ownAll(user.userCrew());
    for (UserGearLevel* gear : std::array<UserGearLevel*, 3>{&user.userRod(), &user.userReel(), &user.userFishLine()})
        while (!gear->isMaxLevel())
            gear->upgrade();
    for (const auto& [id, map] : user.userMap().maps()) {
        user.userMap().acquire(id);
        user.userMap().entry(id);
    }

    UserAquarium& aquarium = user.userAquarium();
    const int tank = user.userInfo().curAquariumId;
    while (!aquarium.isMaxSlot(tank))
        aquarium.addSlot(tank);
    for (const FishRow* row : tableOf<FishTable>().rows()) {
        user.userCatalog().addFish(row->id);
        // Rows of another type are entered in the catalog but put in neither the aquarium nor the
        // hold. The rest are offered once each, as far as there is room.
        if (row->fishType != eFishType::Fish)
            continue;
        if (aquarium.canAddFish(tank, 1))
            aquarium.addFish(tank, row->id);
        // One place stays free, or no cast would be allowed.
        if (user.userCarry().count() + 1 < user.userStatus().maxCarry())
            user.userCarry().addFish(row->id);
    }
    user.saveAll();
    awaitSea();
}

// updateMs ends before the drawing and the other times include it: a step of 3 ms and a drawing of
// 5 ms give 3 and 8. allThreadsMs adds up the threads, so it can exceed frameMs.
void TimedGame::time(const Action& step)
{
    const double processorAtStart = processorSeconds(), start = wallSeconds();
    const double threadAtStart = secondsOf(CLOCK_THREAD_CPUTIME_ID);
    step();
    m_frames.updateMs.add((wallSeconds() - start) * 1000);
    if (m_draws)
        Display::current().drawFrame();
    m_frames.frameMs.add((wallSeconds() - start) * 1000);
    m_frames.mainThreadMs.add((secondsOf(CLOCK_THREAD_CPUTIME_ID) - threadAtStart) * 1000);
    m_frames.allThreadsMs.add((processorSeconds() - processorAtStart) * 1000);
    m_frames.drawCalls.add(Display::current().drawCalls());
}

void TimedGame::run(double seconds)
{
    runUntil([] { return false; }, seconds);
}

// Asks `done` before each frame and once more after the last, so a condition that already holds
// costs no frame. If a frame lasted 0.02 s, a limit of 0.5 would allow 25.
bool TimedGame::runUntil(const std::function<bool()>& done, double limit)
{
    for (auto frames = std::llround(limit / Driver::FrameTime); !done(); --frames) {
        if (frames <= 0)
            return false;
        time([this] { m_driver.frame(); });
    }
    return true;
}

void TimedGame::await(const std::string& what, const std::function<bool()>& done)
{
    if (!runUntil(done, 60))
        throw std::runtime_error("Waited in vain for " + what);
}

void TimedGame::awaitSea()
{
    // This condition also acts: it closes the windows it finds. The state was read before that, so
    // such a frame does not pass, and a later one must show the sea without windows.
    await("the sea", [this] {
        const GameState state = m_driver.state();
        if (!state.windows.empty())
            for (const Ref<UIGameWindow>& window : gameUI().openWindows())
                window->onClose();
        return state.playState == "Idle" && state.fishingState == "Idle" && state.windows.empty() &&
               m_driver.findControl("FishingButton");
    });
}

void TimedGame::switchScene(const Action& leave, const std::string& scene)
{
    leave();
    // Going from one ground to another leads from Play to Play. Without this wait the old scene
    // would pass for the new one.
    await("the scene to end", [&] { return Stage::current().sceneName() != scene; });
    await("the scene " + scene, [&] { return Stage::current().sceneName() == scene; });
    if (scene == eScene::Play)
        awaitSea();
    run(1);
}

// Press and release take a frame each. `meanwhile` has to run the frames between them itself; an
// empty one makes a short tap.
void TimedGame::hold(Vec2 position, const Action& meanwhile)
{
    time([&] { m_driver.press(position); });
    meanwhile();
    time([&] { m_driver.release(); });
}

void TimedGame::sail(double seconds)
{
    hold({900, 300}, [&] { run(seconds); });
    awaitSea();
    run(0.5);
}

void TimedGame::fish()
{
    const auto isReeling = [this] { return m_driver.state().fishingState == "Reeling"; };
    const Vec2 button = m_driver.control("FishingButton");
    hold(button, [this] { run(0.8); });
    await("the hook to land", isReeling);
    run(5);
    // Holds the button for as long as the reeling lasts, so the length differs from cast to cast.
    hold(button, [&] { await("the line to come in", [&] { return !isReeling(); }); });
    awaitSea();
}
