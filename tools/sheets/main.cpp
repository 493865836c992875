/*
 * Plays the game through a Driver and writes contact sheets of what it shows. listSubjects ties
 * each name to a drawing function, a language and a screen, and main gives each wanted subject a
 * Driver and a data folder of its own. The drawing functions bring the game to a state, wait for
 * it to settle and add pictures to a ContactSheet. An exception ends the whole run, while errors
 * that a game has gathered let the other subjects go on and only change the exit status.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Stage.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GearTables.h"
#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/shell/text/StringHelper.h"
#include "game/world/camera/CameraController.h"
#include "game/world/play/PlayScene.h"
#include "game/world/scenery/DayController.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Tour.h"
#include "tools/sheets/ContactSheet.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include <unistd.h>

namespace {

using Path = std::filesystem::path;

constexpr Vec2 WideScreen{1280, 720}, SquarishScreen{1024, 768};

// Takes the pictures straight from the sprites, not from the screen; the game is there for its
// tables and texts. A page holds 88 fish.
void drawFish(Driver& game, const Path& stem)
{
    gallery::prepareSave(game, gallery::Save::Empty);
    ContactSheet sheet(stem, {.tileWidth = 190, .tileHeight = 130, .columns = 11, .rows = 8});
    for (const FishRow* fish : tableOf<FishTable>().rows())
        sheet.add(Sprite::find(fish->spriteName).picture(), StringHelper::get(fish->nameId));
    sheet.finishPage();
}

/// Returns when the ground that is being loaded has settled, with the rig in the port.
void awaitGround(Driver& game)
{
    // Gives the load time to begin, since the ground that is being left could already meet the
    // condition below.
    game.wait(1);
    const auto isReady = [&] { return !GameSceneManager::instance().isLoading() && game.state().playState == "Idle"; };
    // Giving up throws, which main reports and which ends the subjects still to come.
    if (!game.waitFor(isReady, 60))
        throw std::runtime_error("waited in vain for a ground");
    game.wait(5);
}

/// The ground that is being loaded: from the port, and over the floor half-way out.
void drawGround(Driver& game, ContactSheet& sheet, const GroundRow& ground, std::initializer_list<float> times)
{
    awaitGround(game);
    // Fetched after the wait, when the new ground's scene is the current one.
    PlayScene& scene = *PlayScene::current();
    const float x = ground.moveEnd / 2;
    // Copied before the camera is made to follow the viewpoint, so the first pictures keep the
    // view of the port.
    const Vec2 above = scene.cameraController().mainCamera().object().position();
    // Four units above the floor: with moveEnd 80 and a floor at -12 there, the viewpoint is (40,
    // -8). Where the collider has no height, value() throws.
    const Vec2 below(x, Stage::current().find<GroundCollider>()->heightAt(x).value() + 4);
    Object& viewpoint = Object::create("Viewpoint");
    for (const Vec2 place : {above, below}) {
        viewpoint.setPosition(place);
        scene.cameraController().setStateCase(eCameraState::Follow, viewpoint);
        // Leaves the camera time to reach the viewpoint before anything is captured; the shorter
        // wait below does the same for the light.
        game.wait(2);
        for (const float time : times) {
            scene.dayController().setDayEvaluate(time);
            game.wait(0.5);
            sheet.add(Display::current().captureScreen(), StringHelper::get(ground.mapNameId));
        }
    }
}

void drawGrounds(Driver& game, const Path& stem)
{
    constexpr float Noon = 0.25f, Midnight = 0.75f;
    gallery::prepareSave(game, gallery::Save::Empty);
    // A ground of the map table adds four pictures, two places at two times, and so fills one row.
    // An event adds two.
    ContactSheet sheet(stem, {.tileWidth = 512, .tileHeight = 288, .columns = 4, .rows = 5});
    for (const MapRow* ground : tableOf<MapTable>().rows()) {
        // As an old hand, who gets no welcome.
        User::instance().userMap().acquire(ground->id);
        User::instance().userMap().entry(ground->id);
        SceneHelper::loadMap(*ground);
        drawGround(game, sheet, *ground, {Noon, Midnight});
    }
    // An event's light stands still.
    for (const EventMapRow* event : tableOf<EventMapTable>().rows()) {
        SceneHelper::loadMap(*event);
        drawGround(game, sheet, *event, {event->dayEvaluate});
    }
    sheet.finishPage();
}

/// Each boat in the port of each ground at noon, where a player first sees it; a page a ground.
void drawBoats(Driver& game, const Path& stem)
{
    constexpr float Noon = 0.25f;
    gallery::prepareSave(game, gallery::Save::Empty);
    const Vec2 screen = game.app().screenSize();
    // Tiles are half the screen each way, so 1280x720 gives 640x360 and add scales every capture
    // by a half.
    ContactSheet sheet(stem,
                       {.tileWidth = int(screen.x / 2), .tileHeight = int(screen.y / 2), .columns = 2, .rows = 3});
    for (const MapRow* ground : tableOf<MapTable>().rows()) {
        User::instance().userMap().acquire(ground->id);
        User::instance().userMap().entry(ground->id);
        SceneHelper::loadMap(*ground);
        awaitGround(game);
        PlayScene::current()->dayController().setDayEvaluate(Noon);
        for (const BoatRow* boat : tableOf<BoatTable>().rows()) {
            User::instance().userBoat().acquire(boat->id);
            User::instance().userBoat().equip(boat->id);
            // Tells the running scene of the boat just equipped; the wait lets the change show
            // before the capture.
            post<MsgChangeBoat>();
            game.wait(0.5);
            sheet.add(Display::current().captureScreen(),
                      StringHelper::get(ground->mapNameId) + ", " + StringHelper::get(boat->nameId));
        }
    }
}

void drawScreens(Driver& game, const Path& stem)
{
    const Vec2 screen = game.app().screenSize();
    // The tile's height follows the screen's shape, so captures fill it: 360 for 1280x720, and 480
    // for 1024x768.
    ContactSheet sheet(stem, {.tileWidth = 640, .tileHeight = int(640 * screen.y / screen.x), .columns = 3, .rows = 4});
    gallery::tour(game, [&](const std::string& sight) { sheet.add(Display::current().captureScreen(), sight); });
    sheet.finishPage();
}

/// Large enough to tell whether Grandpa Finn leaves the window's own controls in sight.
void drawSteps(Driver& game, const Path& stem)
{
    const Vec2 screen = game.app().screenSize();
    // Captures keep their full size up to a width of 1280; a screen of 1600x900 is brought down to
    // 1280x720.
    const float width = std::min(screen.x, 1280.f);
    ContactSheet sheet(
        stem, {.tileWidth = int(width), .tileHeight = int(width * screen.y / screen.x), .columns = 2, .rows = 3});
    gallery::tourSteps(game, [&](const std::string& sight) { sheet.add(Display::current().captureScreen(), sight); });
    sheet.finishPage();
}

// One thing that can be asked for by name. The defaults let a subject in English on the wide
// screen name its function alone.
struct Subject {
    void (*draw)(Driver& game, const Path& stem);
    eLanguage language = eLanguage::En;
    Vec2 screen = WideScreen;
};

std::map<std::string, Subject> listSubjects()
{
    std::map<std::string, Subject> subjects = {{"fish", {drawFish}},
                                               {"grounds", {drawGrounds}},
                                               {"boats", {drawBoats}},
                                               {"steps", {drawSteps}},
                                               {"4x3", {drawScreens, eLanguage::En, SquarishScreen}}};
    // Relies on the languages' values running from 0 without gaps. Every language becomes a
    // subject, also those that a run without names leaves out.
    for (int i = 0; i < LanguageHelper::LanguageCount; ++i)
        subjects[nameOf(eLanguage(i))] = {drawScreens, eLanguage(i)};
    return subjects;
}

} // namespace

int main(int argc, char** argv)
{
    // The same map checks the names given and finds their subjects later, so a name that passes
    // the check is found.
    const std::map<std::string, Subject> subjects = listSubjects();
    Path outDir;
    // Drawn when no subject is named. CLI11 checks only what is typed, so each name here has to be
    // a key of the map as well.
    std::vector<std::string> wanted = {"fish", "grounds", "En", "De", "Jp", "Th", "Hi", "4x3"};
    CLI::App commandLine("Plays the game without a window and writes contact sheets of it.", "lurewick-sheets");
    commandLine.add_option("out", outDir, "The folder for the sheets")->required();
    commandLine.add_option("subjects", wanted, "A language stands for every screen in it, 4x3 for those in that shape")
        ->check(CLI::IsMember(subjects))
        ->capture_default_str();
    // A width of 0 means that no size was given; the range below starts at 64, so it cannot be
    // typed.
    std::pair<int, int> size{0, 0};
    commandLine.add_option("--size", size, "The screen, as 800x600, instead of the subject's own")
        ->delimiter('x')
        ->check(CLI::Range(64, 8192));
    CLI11_PARSE(commandLine, argc, argv);

    std::string dataDir = std::filesystem::temp_directory_path() / "lurewick-sheets-XXXXXX";
    if (!mkdtemp(dataDir.data())) {
        std::cerr << "lurewick-sheets: cannot make " << dataDir << '\n';
        return 1;
    }
    log::setPrintLevel(log::Level::Error);
    bool isClean = true;
    try {
        create_directories(outDir);
        for (const std::string& name : wanted) {
            const Subject& subject = subjects.at(name);
            // Set before the Driver is made, so that the game already starts in this language.
            gallery::setDeviceLanguage(subject.language);
            // The game lasts for one pass of the loop and is gone before the next is made. Its
            // folder bears the subject's name, so no subject begins with another's save.
            Driver game(
                {.dataDir = Path(dataDir) / name, .size = size.first ? Vec2(size.first, size.second) : subject.screen});
            subject.draw(game, outDir / name);
            // Once false this stays false, whatever later subjects do.
            isClean = isClean && game.errors().empty();
        }
    } catch (const std::exception& error) {
        std::cerr << "lurewick-sheets: " << error.what() << '\n';
        isClean = false;
    }
    // Runs after an exception too, and by then the last Driver has been destroyed, so no game
    // still uses the folder.
    std::filesystem::remove_all(dataDir);
    return isClean ? 0 : 1;
}
