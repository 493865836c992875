#pragma once

#include "game/shell/text/Languages.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/Driver.h"

/// The whole game under the driver, in English, on a fresh data folder. A test fails on any error that the game logs.
/// Steps that cannot be done throw with a description of the screen, which ends the test there.
class PlayTest : public testing::Test {
protected:
    explicit PlayTest(DriverOptions options = {});
    ~PlayTest() override;

    Driver& game() { return *m_game; }
    const std::filesystem::path& dataDir() const { return m_dataDir.path(); }

    /// Runs until `done`, which `what` describes.
    void await(const std::string& what, const std::function<bool()>& done, double limit = 30);
    /// Waits until a touch reaches the control (see Driver::findControl) and taps it.
    void tap(const std::string& control);
    /// Waits until that window is the top one and has faded in.
    void awaitWindow(const std::string& name, double limit = 30);
    void awaitNoWindow();
    /// Waits until the boat lies still with no window open and the cast button within reach.
    void awaitReadyToCast();

    bool isOpen(const std::string& window);
    /// Whether a text on the screen contains `text`. It may lie under something drawn over it.
    bool shows(const std::string& text);
    std::string describeScreen();

private:
    TempFolder m_dataDir;
    std::unique_ptr<Driver> m_game;
};

/// A screen, and the language that the device is set to.
struct Screen {
    engine::Vec2 size;
    eLanguage language;
};

/// The whole game on the screen of the test's parameter, in its language.
class ScreenPlayTest : public PlayTest, public testing::WithParamInterface<Screen> {
protected:
    ScreenPlayTest() : PlayTest({.size = GetParam().size}) {}
    void SetUp() override;
};

/// Each of the sizes in each of the languages.
std::vector<Screen> screensOf(std::initializer_list<eLanguage> languages, std::initializer_list<engine::Vec2> sizes);
/// As "Jp_1280x720".
std::string screenName(const testing::TestParamInfo<Screen>& info);
