/*
 * Checks how the engine reads locale names, starts programs and decides whether to show a message
 * box. The locale test is a table of names and results. The process test has a started program
 * make a file in a temporary folder and polls for it. The message box test rewrites the display
 * variables of its own process, so it saves them first and puts them back at its end.
 */
#include "engine/app/Window.h"
#include "engine/system/Files.h"
#include "engine/system/Locale.h"
#include "engine/system/Process.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace engine {
namespace {

TEST(Locale, ReadsLocaleNames)
{
    // A script named outright wins over one derived from the region, so zh-hans-tw stays Hans.
    // Plain zh gets none, and C.UTF-8 gives an empty Locale.
    const std::pair<const char*, Locale> cases[] = {
        {"pt_BR.UTF-8", {"pt", "", "BR"}},
        {"de_DE@euro", {"de", "", "DE"}},
        {"KO", {"ko", "", ""}},
        {"zh_CN.GB18030", {"zh", "Hans", "CN"}},
        {"zh_HK", {"zh", "Hant", "HK"}},
        {"zh-hans-tw", {"zh", "Hans", "TW"}},
        {"zh", {"zh", "", ""}},
        {"C.UTF-8", {}},
    };
    for (const auto& [name, locale] : cases)
        EXPECT_EQ(Locale::parse(name), locale) << name;
}

TEST(Process, PassesArgumentsUntouchedByAShell)
{
    const TempFolder folder;
    const std::string path = folder.path() / "a b; $(c)";
    ASSERT_TRUE(startProgram({"touch", path}));
    // The file may appear only after startProgram has returned, so up to 3000 tries of 10 ms wait
    // about 30 seconds for it.
    for (int tries = 0; tries < 3000 && !fileExists(path); ++tries)
        usleep(10'000);
    EXPECT_TRUE(fileExists(path));
    EXPECT_FALSE(startProgram({"no-such-program-anywhere"}));
    EXPECT_TRUE(isProgramOnPath("touch"));
    EXPECT_FALSE(isProgramOnPath("no-such-program-anywhere"));
}

TEST(StartRefusal, ShowsNoBoxThatNobodyWouldSee)
{
    // Such a box would wait for a click that never comes.
    const std::map<std::string, std::string> cases[] = {
        {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
        {{"DISPLAY", "/nowhere:0"}},
        {{"WAYLAND_DISPLAY", "nowhere-0"}},
        {{"SDL_VIDEODRIVER", "offscreen"}, {"DISPLAY", ":0"}},
        {{"SDL_VIDEODRIVER", "dummy"}, {"DISPLAY", ":0"}},
    };
    const std::map<std::string, std::string> none = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
    const std::map<std::string, std::string> before = {{"DISPLAY", environmentVariable("DISPLAY")},
                                                       {"WAYLAND_DISPLAY", environmentVariable("WAYLAND_DISPLAY")},
                                                       {"SDL_VIDEODRIVER", environmentVariable("SDL_VIDEODRIVER")}};
    const auto setAll = [](const std::map<std::string, std::string>& values) {
        for (const auto& [name, value] : values)
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
    };
    for (const auto& environment : cases) {
        // Cases name only some of the variables; without this, the DISPLAY of one would still be
        // set in the next.
        setAll(none);
        setAll(environment);
        EXPECT_FALSE(canShowMessageBox()) << testing::PrintToString(environment);
    }
    setAll(none);
    int asked = 0;
    testing::internal::CaptureStderr();
    // The comma operator counts the question and then answers false, after which the reason goes
    // to stderr.
    sayWhyNotStarted("lurewick", "Lurewick", "No display.", [&] { return ++asked, false; });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "lurewick: No display.\n");
    EXPECT_EQ(asked, 1) << "The box is shown only where a display would show it";
    setAll(before);
}

} // namespace
} // namespace engine
