/*
 * Builds the four sections of the benchmark, whose measures are functions that run only when a
 * caller takes them. A typical measure starts a TimedGame on the given folder, waits for the sea,
 * drops the frames gathered so far with takeFrames, plays a scripted action and prints a row from
 * the frames that followed. Processor seconds and memory are read for the whole process, so a peak
 * also includes the loading before the action. A missed target is remembered by the Report, while
 * a measure that cannot reach the state it needs throws.
 */
#include "tools/bench/Measures.h"

#include "engine/app/Window.h"
#include "engine/graphics/Display.h"
#include "engine/system/Format.h"
#include "game/Game.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/world/aquarium/AquariumScene.h"
#include "tools/bench/TimedGame.h"
#include "tools/drive/Gallery.h"

#include <csignal>
#include <fstream>
#include <thread>

namespace {

using Folder = std::filesystem::path;

// The sections repeat these limits as text in their targets, and measureSwitches writes "at most
// 300" in its row, so a changed limit must be changed there too.
constexpr double MostUpdateMs = 1, MostFrameMs = 16, MostDrawCalls = 60, MostOpeningMs = 50, MostMegabytes = 300;

/// "VmRSS" is the resident memory now, "VmHWM" the most that it has been.
double megabytes(const std::string& figure)
{
    // The file holds words such as "VmHWM:", each followed by its number in kB. The loop stops at
    // the wanted word with its colon, so the next read takes the number: 204800 becomes 200. An
    // unknown figure runs the stream to its end and gives 0.
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != figure + ':';) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

// The row type chooses the table, since ordinary and event grounds both count their ids from 1 and
// both load into the Play scene.
template <class Row>
void goTo(TimedGame& game, int id)
{
    game.switchScene([id] { SceneHelper::loadMap(rowOf<Row>(id)); }, eScene::Play);
}

// The cells must keep the order of playSection's columns. Draw calls are judged by their maximum,
// so a single frame above 60 misses, while p99 lets about one frame in a hundred run over its
// limit.
void reportFrames(Report& report, const std::string& name, TimedGame& game)
{
    const TimedGame::Frames frames = game.takeFrames();
    Report::row(
        name,
        {report.atMost(frames.updateMs.percentile(99), MostUpdateMs, 2), Report::figure(frames.frameMs.percentile(50)),
         report.atMost(frames.frameMs.percentile(99), MostFrameMs), Report::figure(frames.mainThreadMs.percentile(99)),
         Report::figure(frames.allThreadsMs.percentile(99)), report.atMost(frames.drawCalls.max(), MostDrawCalls, 0),
         report.atMost(megabytes("VmHWM"), MostMegabytes, 0)});
}

/// Lying in port, sailing out and a full cast.
template <class Row>
void measureGround(int id, Report& report, const std::string& name, const Folder& dataDir)
{
    TimedGame game(dataDir);
    game.awaitSea();
    goTo<Row>(game, id);
    // Drops the frames of the loading and the scene change, so that the percentiles describe play
    // alone.
    game.takeFrames();
    game.run(2);
    game.sail(2.5);
    game.fish();
    reportFrames(report, name, game);
}

void measureAquarium(Report& report, const std::string& name, const Folder& dataDir)
{
    TimedGame game(dataDir);
    game.awaitSea();
    game.switchScene(SceneHelper::loadScenePlayToAquarium, eScene::Aquarium);
    game.takeFrames();
    game.run(10);
    reportFrames(report, name, game);
}

Section playSection()
{
    Section section{"Play",
                    {"update p99", "frame p50", "frame p99", "main thread", "all threads", "draw calls", "peak MB"},
                    {"1 ms", "", "16 ms", "", "", "60", "300"}};
    // The increment comes first, so "Harbour Bay" gets id 1 and "The Deep" id 6. The names are
    // mere labels and must stay in the order of the ids. bind_front copies the number, so later
    // increments leave earlier measures alone.
    int id = 0;
    for (const char* name : {"Harbour Bay", "Coral Reef", "Kelp Coast", "Frost Floes", "Ember Isle", "The Deep"})
        section.measures.push_back({name, std::bind_front(measureGround<MapRow>, ++id)});
    id = 0;
    for (const char* day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
        section.measures.push_back({format("{0}'s event", day), std::bind_front(measureGround<EventMapRow>, ++id)});
    section.measures.push_back({"A full aquarium", measureAquarium});
    return section;
}

// Reports two stretches of frames: the opening by its maximum, since one long frame would vanish
// in a median, and the second after it mostly by the median, as the cost of leaving the window
// open.
void measureWindow(const gallery::Exhibit& exhibit, Report& report, const std::string& name, const Folder& dataDir)
{
    TimedGame game(dataDir);
    game.awaitSea();
    if (exhibit.scene == eScene::Aquarium)
        game.switchScene(SceneHelper::loadScenePlayToAquarium, eScene::Aquarium);
    game.run(0.5);
    game.takeFrames();
    // The opener and the frame after it are timed as one step, so that the work of building the
    // window counts towards the opening's longest frame.
    game.time([&] {
        exhibit.opener();
        game.driver().frame();
    });
    if (game.driver().state().windows.empty())
        throw std::runtime_error(exhibit.window + " did not open");
    game.run(0.6);
    // The view is a control inside the window. Pressing it before takeFrames makes the first
    // showing of that view part of the opening's figures.
    if (!exhibit.view.empty()) {
        game.hold(game.driver().control(exhibit.window + "/" + exhibit.view), [] {});
        game.run(0.4);
    }
    const TimedGame::Frames opening = game.takeFrames();
    game.run(1);
    const TimedGame::Frames later = game.takeFrames();
    Report::row(name, {Report::figure(opening.updateMs.max()), report.atMost(opening.frameMs.max(), MostOpeningMs),
                       Report::figure(opening.mainThreadMs.max()), Report::figure(later.frameMs.percentile(50)),
                       Report::figure(later.allThreadsMs.percentile(50)), Report::figure(later.drawCalls.max(), 0)});
}

Section windowSection()
{
    // There are fewer targets than columns: Report::row prints just the cells it gets, so the
    // remaining columns stay blank in the line of targets.
    Section section{"Windows, first opened",
                    {"update max", "frame max", "main thread", "then p50", "all threads", "draw calls"},
                    {"", "50 ms"}};
    for (const gallery::Exhibit& exhibit : gallery::exhibits())
        section.measures.push_back({exhibit.name(), std::bind_front(measureWindow, exhibit)});
    return section;
}

void measureStart(Report& report, const std::string& name, const Folder& dataDir)
{
    // Made without drawing, so that the frames until the sea add no drawing to the processor time;
    // the one frame below is drawn by hand.
    TimedGame game(dataDir, false);
    game.awaitSea();
    Display::current().drawFrame();
    Report::row(name, {report.atMost(processorSeconds(), 1, 2), "at most 1"});
}

void measureSwitches(Report& report, const std::string& name, const Folder& dataDir)
{
    // The first 24 switches visit every ground twice before the memory is noted, so what a first
    // visit loads and keeps is not taken for growth. Only the 100 after them count as gained.
    constexpr int Grounds = 6, Settling = 4 * Grounds, Switches = 100;
    TimedGame game(dataDir, false);
    game.awaitSea();
    double settled = 0;
    for (int count = 1; count <= Settling + Switches; ++count) {
        // Four switches make a round: into the aquarium, back out, then two grounds by id. Counts
        // 3, 4, 7, 8, 11 and 12 give grounds 2, 3, 4, 5, 6 and 1, so twelve switches reach all
        // six.
        if (count % 4 == 1)
            game.switchScene(SceneHelper::loadScenePlayToAquarium, eScene::Aquarium);
        else if (count % 4 == 2)
            game.switchScene([] { AquariumScene::current()->leave(); }, eScene::Play);
        else
            goTo<MapRow>(game, count / 2 % Grounds + 1);
        Display::current().drawFrame();
        // Throws the samples away, or their own growing vectors would count as memory gained.
        game.takeFrames();
        if (count == Settling)
            settled = megabytes("VmRSS");
    }
    Report::row(name + ": MB gained", {report.atMost(megabytes("VmRSS") - settled, 3), "at most 3"});
    Report::row(name + ": peak MB", {report.atMost(megabytes("VmHWM"), MostMegabytes, 0), "at most 300"});
}

/// In the real window's loop, which the driver does without.
void measurePause(Report& report, const std::string& name, const Folder& dataDir)
{
    using namespace std::chrono_literals;
    // SDL reads this when it starts its video, so it has to be set before any window is made. The
    // offscreen driver needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto application = startGame({.dataDir = dataDir});
    for (int frame = 0; frame < 600; ++frame)
        application->runFrame(Driver::FrameTime);
    application->setPaused(true);
    // runInWindow keeps this thread busy, so another one measures: after two seconds of settling
    // it divides processor time by wall time over three more. For example, 0.015 s used in 3 s is
    // 0.5 percent. Being declared after the application, the thread is joined before the
    // application is destroyed.
    const std::jthread watch([&] {
        std::this_thread::sleep_for(2s);
        const double processorAtStart = processorSeconds(), start = wallSeconds();
        std::this_thread::sleep_for(3s);
        const double share = (processorSeconds() - processorAtStart) / (wallSeconds() - start);
        Report::row(name, {report.atMost(share * 100, 1, 2), "at most 1"});
        // SDL by default turns this signal into a request to quit, which lets the window's loop
        // return.
        std::raise(SIGTERM);
    });
    runInWindow(*application, "Lurewick", "app_icon");
}

void measureDriving(Report& report, const std::string& name, const Folder& dataDir)
{
    TimedGame game(dataDir, false);
    game.awaitSea();
    const double start = wallSeconds();
    for (const MapRow* row : tableOf<MapTable>().rows()) {
        goTo<MapRow>(game, row->id);
        for (int cast = 0; cast < 4; ++cast) {
            game.sail(1.5);
            game.fish();
            game.driver().wait(5);
        }
    }
    // The one target that is a lower bound: 500 seconds played in 4 seconds of wall time give 125,
    // which meets it.
    Report::row(name, {report.atLeast(game.driver().playedSeconds() / (wallSeconds() - start), 100, 0), "100 or more"});
}

// The third member, the targets, is empty because these measures write their target beside the
// figure in each row.
Section runSection()
{
    return {"The whole run",
            {"figure", "target"},
            {},
            {{"Processor seconds until Play is drawn", measureStart},
             {"100 scene switches", measureSwitches},
             {"Percent of a core while paused", measurePause},
             {"Undrawn play, times real time", measureDriving}}};
}

/// A hold of so many fish, far more than a boat carries, is built in the process, since no save may hold more. The
/// opening of its window and its sale should cost in proportion to the fish, so the figures for a thousand stay the
/// same whatever the hold.
void measureHold(int fishCount, Report& report, const std::string& name, const Folder& dataDir)
{
    TimedGame game(dataDir);
    game.awaitSea();
    UserCarry& hold = User::instance().userCarry();
    std::vector<int> ids;
    const auto rows = tableOf<FishTable>().rows();
    // Starts over at the first row when the table runs out, so a hold larger than the table holds
    // the same kinds many times.
    for (int i = 0; i < fishCount; ++i)
        ids.push_back(rows[i % rows.size()]->id);
    // The finished save comes with a nearly full hold. It is emptied first, since the check below
    // wants exactly fishCount fish.
    hold.sellFish();
    hold.addFish(ids);
    game.run(0.5);
    if (hold.count() != fishCount || engine::log::errorCount() != 0)
        throw std::runtime_error(format("the hold did not take {0} fish", fishCount));
    game.takeFrames();
    game.time([&] {
        gameUI().openCarryWindow();
        game.driver().frame();
    });
    // Only the step above was timed since the last takeFrames, so the maximum is that one frame,
    // opener included.
    const double openMs = game.takeFrames().frameMs.max();
    if (!game.runUntil([&] { return game.driver().findControl("SellButton").has_value(); }, 5))
        throw std::runtime_error("the hold's window did not open");
    // Covers the frames spent waiting for the button. If it was there at once, no frame ran and
    // the figure is 0.
    const double openFrameMs = game.takeFrames().frameMs.percentile(50);
    const engine::Vec2 sell = game.driver().control("SellButton");
    // Press and release are separate frames, and the maximum below picks the slower, whichever of
    // them carries out the sale.
    game.time([&] { game.driver().press(sell); });
    game.time([&] { game.driver().release(); });
    const double sellMs = game.takeFrames().frameMs.max();
    if (hold.count() != 0)
        throw std::runtime_error("the hold was not sold");
    // Scales the times to a thousand fish: 25'000 fish that open in 2500 ms cost 100 ms per
    // thousand, within the 200 allowed.
    const double thousands = fishCount / 1000.0;
    Report::row(name, {Report::figure(openMs, 0), Report::figure(openFrameMs, 0), Report::figure(sellMs, 0),
                       report.atMost(openMs / thousands, 200), report.atMost(sellMs / thousands, 100)});
}

Section holdSection()
{
    Section section{"A hold beyond any boat",
                    {"open", "frame p50", "sell", "open/1000", "sell/1000"},
                    {"", "", "", "200 ms", "100 ms"}};
    for (const int fish : {1'000, 10'000, 25'000, 100'000})
        section.measures.push_back({format("{0} fish", fish), std::bind_front(measureHold, fish)});
    return section;
}

} // namespace

std::vector<Section> benchSections()
{
    return {playSection(), windowSection(), runSection(), holdSection()};
}
