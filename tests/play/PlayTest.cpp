/*
 * Starts the game for a test and gives it steps that wait for the screen rather than for fixed
 * times. The constructor settles language and log level before it creates the driver, and the
 * destructor quits the game before it checks for logged errors. The waiting steps go through
 * await, which throws with a description of the screen when time runs out. The rest prepares tests
 * that are repeated over languages and screen sizes.
 */
#include "tests/play/PlayTest.h"

#include "engine/system/Format.h"
#include "game/shell/text/LanguageHelper.h"
#include "tools/drive/Tour.h"

#include <cstdlib>

using namespace engine;

PlayTest::PlayTest(DriverOptions options)
{
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they must go for the English setting to
    // count.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "en_US.UTF-8", 1);
    log::setPrintLevel(std::getenv("LUREWICK_LOG") ? log::Level::Trace : log::Level::Error);
    // The folder is declared before the driver in the class, so it exists by now and is destroyed
    // after it.
    options.dataDir = dataDir();
    m_game = std::make_unique<Driver>(std::move(options));
}

PlayTest::~PlayTest()
{
    // Quitting first lets errors logged on the way out count too.
    game().quit();
    EXPECT_THAT(game().errors(), testing::IsEmpty()) << "Errors were logged";
}

void PlayTest::await(const std::string& what, const std::function<bool()>& done, double limit)
{
    if (!game().waitFor(done, limit))
        throw std::runtime_error("Waited in vain for " + what + ".\n" + describeScreen());
}

void PlayTest::tap(const std::string& control)
{
    // Looks the control up again for the tap, since the wait yields nothing but whether it was
    // found.
    await("the control " + control, [&] { return game().findControl(control).has_value(); });
    game().tap(game().control(control));
}

void PlayTest::awaitWindow(const std::string& name, double limit)
{
    constexpr double fade = 0.35;
    await(
        "the window " + name,
        [&] {
            const auto windows = game().state().windows;
            return !windows.empty() && windows.back() == name;
        },
        limit);
    // The name is on top as soon as the window opens, so the fade is waited out separately.
    game().wait(fade);
}

void PlayTest::awaitNoWindow()
{
    await("the windows to close", [&] { return game().state().windows.empty(); });
}

void PlayTest::awaitReadyToCast()
{
    await(
        "the cast button",
        [&] {
            const GameState state = game().state();
            // An absent state compares unequal to "Idle", so a scene without one just prolongs the
            // wait.
            return state.playState == "Idle" && state.fishingState == "Idle" && state.windows.empty() &&
                   game().findControl("FishingButton");
        },
        60);
}

bool PlayTest::isOpen(const std::string& window)
{
    return std::ranges::count(game().state().windows, window) > 0;
}

bool PlayTest::shows(const std::string& text)
{
    return std::ranges::any_of(game().texts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::string PlayTest::describeScreen()
{
    const GameState state = game().state();
    std::vector<std::string> controls;
    for (const auto& control : game().controls())
        controls.push_back(control.name);
    return "Scene " + state.scene + ", play state " + state.playState.value_or("none") + ", fishing state " +
           state.fishingState.value_or("none") + ", time scale " + testing::PrintToString(state.timeScale) +
           "\nWindows " + testing::PrintToString(state.windows) + "\nControls " + testing::PrintToString(controls) +
           "\nTexts " + testing::PrintToString(game().texts());
}

void ScreenPlayTest::SetUp()
{
    // The constructor has already started the game in English; another language takes a restart.
    if (GetParam().language == eLanguage::En)
        return;
    gallery::setDeviceLanguage(GetParam().language);
    game().restart();
}

std::vector<Screen> screensOf(std::initializer_list<eLanguage> languages, std::initializer_list<Vec2> sizes)
{
    std::vector<Screen> screens;
    // Languages form the outer loop: two languages and two sizes give both sizes of the first
    // language, then both of the second.
    for (const eLanguage language : languages)
        for (const Vec2 size : sizes)
            screens.push_back({size, language});
    return screens;
}

std::string screenName(const testing::TestParamInfo<Screen>& info)
{
    // GoogleTest accepts only letters, digits and underscores here, and each name must be unique,
    // so sizes should be whole numbers.
    return format("{0}_{1}x{2}", nameOf(info.param.language), info.param.size.x, info.param.size.y);
}
