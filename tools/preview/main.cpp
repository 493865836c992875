/*
 * Draws templates in an Application of its own and writes the last frame as a PNG. The command
 * line fills a Request, and render works through it in a fixed order: application and components,
 * texts, camera and canvas, templates, then the camera's place and the day. Those last two look
 * for objects in the stage, so they must follow the templates. The temporary data folder belongs
 * to main, which removes it once render has returned and its Application is gone. The exit status
 * comes from the count of logged errors.
 */
#include "engine/app/Application.h"
#include "engine/core/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Light.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Font.h"
#include "game/Components.h"
#include "game/world/scenery/BgMap.h"
#include "game/world/scenery/Day.h"
#include "game/world/scenery/DayController.h"
#include "klib/core/data/AES.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

#include <unistd.h>

using namespace engine;

namespace {

// What the command line asks for. The values here are the options' defaults too, because CLI11
// leaves the variable of an option that is not given as it was.
struct Request {
    std::vector<std::string> templates, overrides;
    std::string out, language = "En", background = "#2f6f9f";
    std::pair<float, float> at{0, 0};
    std::pair<int, int> size{1280, 720};
    float cameraSize = 6.5f, seconds = 0;
    std::optional<float> day;
};

/// Applies "Path:Component.field=json", "Component.field=json" or "Path:member=json" to an object's description.
void applyOverride(Json& object, const std::string& text)
{
    // The first equals sign ends the target, so the value may hold more of them, and colons and
    // dots as well, since those are looked for in the target alone.
    const size_t equals = text.find('=');
    if (equals == std::string::npos)
        throw std::runtime_error("--set " + text + ": expected Path:Component.field=json");
    std::string target = text.substr(0, equals);
    Json* place = &object;
    // The whole path is one key of "children"; its slashes are not taken apart. Indexing makes
    // whatever level is missing, so several overrides of one child gather in the same description.
    if (const size_t colon = target.find(':'); colon != std::string::npos) {
        place = &object["children"][target.substr(0, colon)];
        target.erase(0, colon + 1);
    }
    // With "Mast/Lamp:Light.color=red", the place is by now the child "Mast/Lamp"; here it becomes
    // that child's "Light", and "color" is left as the key to set. Without a dot the key is set on
    // the object itself, as in "Mast/Lamp:active=false".
    if (const size_t dot = target.find('.'); dot != std::string::npos) {
        place = &(*place)[target.substr(0, dot)];
        target.erase(0, dot + 1);
    }
    // What is not JSON is meant as a text, which saves quotes within quotes.
    const Json value = Json::parse(text.substr(equals + 1), nullptr, false);
    (*place)[target] = value.is_discarded() ? Json(text.substr(equals + 1)) : value;
}

Template loadTemplate(const std::string& name, const std::vector<std::string>& overrides)
{
    // Without contents, be it a resource path or a .json file that gave none, the name goes to
    // Template::load.
    const std::optional<std::string> file = name.ends_with(".json") ? readFile(name) : std::nullopt;
    const Template base =
        file ? Template::define("File/" + std::filesystem::path(name).stem().string(), *file) : Template::load(name);
    if (!base)
        throw std::runtime_error("There is no template " + name);
    // The overrides are put into a new template that extends the base, so the base's own
    // definition is not touched. Without overrides the new one only extends it.
    Json changed = {{"extends", base.path()}};
    for (const std::string& text : overrides)
        applyOverride(changed, text);
    return Template::define("Preview/" + base.path(), changed.dump());
}

// True for a widget whose root brings no canvas along. The answer leaves the callback through the
// captured flag, which stays false if the callback is not run.
bool needsCanvas(const Template& shown)
{
    bool needs = false;
    shown.check([&](Object& root) { needs = root.get<Widget>() && !root.get<Canvas>(); });
    return needs;
}

/// Lets labels show their texts although the game, which would load them, does not run.
void loadTexts(const std::string& language)
{
    const Json cipher = Json::parse(Assets::read("Settings/Cipher", ".json").value_or("{}"));
    const std::string table = KLib::AES::Decode(Assets::read("Table/StringTable", ".txt").value_or(""),
                                                cipher.value("iv", ""), cipher.value("key", ""));
    // Checked before the parse below, which would throw a less telling error of its own on an
    // empty text.
    if (table.empty())
        throw std::runtime_error("The assets have not been baked");
    std::map<int, std::string> texts;
    // A language that is no column of the table makes `at` throw, rather than leave the labels
    // blank.
    for (const Json& row : Json::parse(table))
        texts[row.at("id")] = row.at(language);
    // The function keeps its own copy of the map, since `texts` ends with this call while labels
    // ask later. An id without a row is shown as a number: 512 becomes "#512".
    TextSettings::current().lookUp = [texts](int id) { return texts.contains(id) ? texts.at(id) : format("#{0}", id); };
}

/// A background's layers are placed for a camera at the origin, and follow it from there.
void placeCamera(Camera& camera, Vec2 position)
{
    const Ref<BgMap> background = Stage::current().find<BgMap>();
    // Must come before the camera is moved, or the layers would be laid out from the wrong place.
    // The update after the move then brings them along before the first frame is run.
    if (background)
        background->initialize();
    camera.object().setPosition(position);
    if (background)
        background->update();
}

/// Holds the day at one position, with a controller for the sun, the stars and the lamps to follow.
void showDay(float position)
{
    // The huge daySec keeps the time from drifting noticeably while the frames of --seconds run.
    const Ref<Object> clock =
        Template::define("Preview/Clock", R"({"Light": {}, "DayController": {"dirLight": ".", "daySec": 1e9}})")
            .instantiate();
    clock->get<DayController>()->setDayEvaluate(position);
    // Needs a Day in the stage, so one of the templates shown has to bring it.
    Stage::current().find<Day>()->apply(position, clock->get<Light>());
}

void render(const Request& request, const std::filesystem::path& dataDir)
{
    Application application({.dataDir = dataDir, .screenSize = Vec2(request.size.first, request.size.second)});
    // Comes before any template is loaded, as templates name their components by text.
    registerGameComponents();
    loadTexts(request.language);

    Camera& camera = Object::create("Camera").add<Camera>();
    camera.setSize(request.cameraSize);
    // A colour that cannot be parsed gives black and does not end the run.
    camera.setBackground(Color::parse(request.background).value_or(Color::black()));
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>();
    for (const std::string& name : request.templates) {
        // Compares addresses, not texts: when the same template is named twice, only the first
        // mention gets the overrides.
        const bool isFirst = &name == &request.templates.front();
        const Template shown = loadTemplate(name, isFirst ? request.overrides : std::vector<std::string>());
        // Widgets without a canvas are put below the shared one; everything else is instantiated
        // without a parent.
        shown.instantiate(needsCanvas(shown) ? &canvas : nullptr);
    }
    // A fresh Request tells whether a place was asked for. `--at 0,0` therefore counts as not
    // given, and placeCamera is not called.
    if (request.at != Request().at)
        placeCamera(camera, Vec2(request.at.first, request.at.second));
    if (request.day)
        showDay(*request.day);

    constexpr float FrameTime = 1.f / 60;
    // At least one frame runs, so that there is something to capture: 0 seconds give 1 frame, and
    // 0.5 seconds give 30.
    for (long frame = 0; frame < std::max(1L, std::lround(request.seconds / FrameTime)); ++frame)
        application.runFrame(FrameTime);
    writeFileAtomically(std::filesystem::absolute(request.out), Display::current().captureScreen().encodePng());
    std::cout << request.out << ": " << Display::current().drawCalls() << " draw calls\n";
}

} // namespace

int main(int argc, char** argv)
{
    Request request;
    CLI::App commandLine("Draws templates into a PNG: the world's under a camera, widgets on a canvas.",
                         "lurewick-preview");
    commandLine.add_option("templates", request.templates, "Resource paths of baked templates, or .json files")
        ->required();
    commandLine.add_option("--out", request.out, "The PNG to write")->required();
    commandLine.add_option("--at", request.at, "Where the camera stands: X,Y")->delimiter(',');
    commandLine.add_option("--camera-size", request.cameraSize, "Half the view's height")->check(CLI::PositiveNumber);
    commandLine.add_option("--size", request.size, "The picture's size: WxH")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192));
    commandLine.add_option("--seconds", request.seconds, "How long things run before the picture is taken");
    commandLine.add_option("--day", request.day, "The time for a Day template among them: 0.25 is noon, 0.75 midnight");
    commandLine.add_option("--background", request.background, "The colour behind everything");
    commandLine.add_option("--language", request.language, "A column of the string table, such as De");
    // Each --set takes one value and may be repeated. Otherwise an option that fills a vector
    // would also swallow the template names after it.
    commandLine.add_option("--set", request.overrides, "Changes the first template: [Path:][Component.]field=json")
        ->allow_extra_args(false);
    // Returns from main on --help or a mistaken option, before there is a folder to remove.
    CLI11_PARSE(commandLine, argc, argv);

    // A folder of its own keeps the player's saves out of it, and lets several previews run at once.
    std::string dataDir = std::filesystem::temp_directory_path() / "lurewick-preview-XXXXXX";
    // mkdtemp replaces the six X in the string itself, so from here on dataDir names the folder
    // that was made.
    if (!mkdtemp(dataDir.data())) {
        std::cerr << "lurewick-preview: cannot make " << dataDir << '\n';
        return 1;
    }
    log::setPrintLevel(log::Level::Warning);
    log::guarded([&] { render(request, dataDir); });
    std::filesystem::remove_all(dataDir);
    // An error logged along the way gives status 1 even when the picture has been written.
    return log::errorCount() > 0 ? 1 : 0;
}
