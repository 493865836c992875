/*
 * Drives the game's windows on a booted shell: opening, fading, stacking, closing, and the
 * ready-made message, toast, buy, more-games and reserve windows. Most tests open bare windows
 * through the fixture, whose callbacks append words to one string, so a single comparison shows
 * which callbacks ran, how often and in what order. Waiting for Fade separates a window that is
 * still fading from one that is fully open or gone. Many tests end by checking that the play scene
 * is back as it was, with its HUD, no blur and time running.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/data/user/User.h"
#include "game/menus/rewards/UIDailyReserveWindow.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/text/StringHelper.h"
#include "game/ui/notice/UIBuyWindow.h"
#include "game/ui/notice/UIMoreGameWindow.h"
#include "tests/game/shell/ShellTest.h"

namespace {

// A point beside the window's content; a tap here asks an open window to close.
constexpr Vec2 Outside{5, 5};

class GameWindowTest : public ShellTest {
protected:
    using Options = UIGameWindowCreateData;

    void SetUp() override { boot(); }

    /// A bare window of that name, with those options switched on. The window below stays in sight.
    Ref<UIGameWindow> open(const std::string& name, std::initializer_list<bool Options::*> on = {}, bool useFade = true)
    {
        // Defined on every call, so a test can make up any window name.
        Template::define(name, R"({"extends": "UI/Window/GameWindow", "UIGameWindow": {}})");
        const auto options = std::make_shared<Options>();
        options->lastWindowDeactive = false;
        options->useFade = useFade;
        // The options are given as pointers to bool members, so a call names just the flags it
        // wants on.
        for (const auto option : on)
            (*options).*option = true;
        // The result is empty when the manager refuses, for example while a window of that name is
        // already open.
        return gameUI().tryOpenWindow(name, options);
    }

    Ref<UIGameWindow> openAndWait(const std::string& name, std::initializer_list<bool Options::*> on = {})
    {
        const auto window = open(name, on);
        runSeconds(Fade);
        return window;
    }

    Action note(std::string what)
    {
        // The text is copied into the action, as the callback runs long after this call has
        // returned.
        return [this, what] { m_calls += what; };
    }

    static float alphaOf(const Ref<UIGameWindow>& window) { return window->object().get<CanvasGroup>()->alpha(); }

    static void expectBackAtSea()
    {
        // Opening a window hides the HUD and stops time, and may blur the sea, so all of these are
        // checked once the last one has gone.
        EXPECT_EQ(gameUI().windowCount(), 0);
        EXPECT_TRUE(sea().showsHud);
        EXPECT_FALSE(sea().isBlurred);
        EXPECT_EQ(Time::scale(), 1);
    }

    std::string m_calls;
};

TEST_F(GameWindowTest, RequestsToCloseCountOnlyBetweenTheFades)
{
    const auto window = open("A", {&Options::useBlur});
    // A second window of the same name is refused while the first is up.
    EXPECT_FALSE(open("A"));
    EXPECT_FALSE(sea().showsHud);
    EXPECT_EQ(Time::scale(), 0);
    // The window is still fading in, so neither this request nor the tap counts, and the callback
    // is dropped rather than kept for later.
    window->onClose(note("early"));
    tap(Outside);
    runSeconds(1);
    ASSERT_TRUE(window->isOpen());

    window->onClose(note("first"));
    // The HUD returns as soon as the close is accepted, but the callback waits for the end of the
    // fade.
    EXPECT_TRUE(sea().showsHud);
    // The window is already on its way out, so this request and its callback are ignored.
    window->onClose(note("second"));
    EXPECT_EQ(m_calls, "");
    runSeconds(Fade);
    EXPECT_EQ(m_calls, "first");
    expectBackAtSea();
}

TEST_F(GameWindowTest, AStackDimsWhatIsBelowAndTheLowestBlurIsTheLastToGo)
{
    const auto bottom = openAndWait("A", {&Options::useBlur});
    openAndWait("B");
    openAndWait("C", {&Options::useBlur});
    // Windows under the top one are dimmed to 0.05 and not switched off.
    EXPECT_FLOAT_EQ(alphaOf(bottom), 0.05f);

    // C goes first and leaves 2 windows, then B leaves 1. C had asked for a blur as well, but the
    // sea stays blurred because A still needs it.
    for (int left = 2; left > 0; --left) {
        tap(Outside);
        runSeconds(Fade);
        EXPECT_EQ(gameUI().windowCount(), left);
        EXPECT_TRUE(sea().isBlurred);
        EXPECT_FALSE(sea().showsHud);
    }
    EXPECT_EQ(alphaOf(bottom), 1);
    choose("CloseButton");
    expectBackAtSea();
}

TEST_F(GameWindowTest, AMainWindowReplacesTheTopOneAndBringsBackWhatThatHadDimmed)
{
    const auto bottom = openAndWait("A");
    const auto replaced = openAndWait("B", {&Options::useBlur});
    const auto main = open("Main", {&Options::isMainWindow, &Options::useBlur});
    // The replaced window is gone at once, before the new one has faded in.
    EXPECT_FALSE(replaced);
    runSeconds(Fade);
    EXPECT_TRUE(sea().isBlurred);

    main->onClose();
    runSeconds(Fade);
    // The blur of the replaced window must not outlive the main one, and A, which B had dimmed,
    // returns to full alpha.
    EXPECT_FALSE(sea().isBlurred);
    EXPECT_EQ(alphaOf(bottom), 1);
}

TEST_F(GameWindowTest, AWindowOpenedDuringAnothersFadeStrandsNeither)
{
    const auto fadingIn = open("A");
    const auto top = openAndWait("B");
    EXPECT_FALSE(fadingIn->isWindowTwenning());
    // These two leave together, and the third comes while they do.
    top->onClose(note("B"));
    fadingIn->onClose(note("A"));
    // Both windows are leaving, so the HUD is back before either has gone.
    EXPECT_TRUE(sea().showsHud);
    const auto late = openAndWait("C", {&Options::isMainWindow});
    // Each callback runs once and in the order of the requests, although a third window opened
    // during the fades.
    EXPECT_EQ(m_calls, "BA");

    late->onClose();
    runSeconds(Fade);
    expectBackAtSea();
}

TEST_F(GameWindowTest, AWindowOnItsWayOutIsNeitherDimmedNorBroughtBack)
{
    // Closed from under the top one, it still leaves when the top one goes.
    const auto below = openAndWait("A");
    const auto top = openAndWait("B");
    // The delay of 0.5 s is longer than the 0.35 s that follow, so this window is still waiting to
    // leave when the top one is asked to close.
    below->onClose(note("A"), 0.5f);
    runSeconds(Fade);
    top->onClose(note("B"));
    runSeconds(Fade + 0.5f);
    EXPECT_EQ(m_calls, "BA");
    expectBackAtSea();

    // One that opens over it while it fades lets it go too.
    openAndWait("C")->onClose(note("C"));
    const auto over = openAndWait("D");
    EXPECT_EQ(m_calls, "BAC");
    over->onClose();
    runSeconds(Fade);
    expectBackAtSea();
}

TEST_F(GameWindowTest, ADelayedCloseRemovesTheWindowAfterTheDelay)
{
    openAndWait("A")->onClose(note("gone"), 1);
    runSeconds(1.2f);
    // The delay is over but the fade is not, and a fading window still counts. At 1.4 s both have
    // ended, as 1 + 0.35 is less than that.
    EXPECT_EQ(gameUI().windowCount(), 1);
    runSeconds(0.2f);
    EXPECT_EQ(m_calls, "gone");
    expectBackAtSea();
}

TEST_F(GameWindowTest, ARememberedWindowWithoutAFadeIsSeenAndTouchedAgain)
{
    const auto window = open("A", {&Options::isAlwaysOnMemory}, false);
    runFrames();
    choose("CloseButton");
    // A remembered window is not found by its path while closed, yet opening it again gives the
    // same object, which has to be visible and take touches as before.
    EXPECT_FALSE(gameUI().getWindowByPath("A"));
    EXPECT_EQ(open("A", {&Options::isAlwaysOnMemory}, false), window);
    runFrames();
    EXPECT_EQ(alphaOf(window), 1);
    choose("CloseButton");
    expectBackAtSea();
}

TEST_F(GameWindowTest, AMessageBoxRunsTheOneCallbackOfItsAnswer)
{
    // The last answer is a tap on the block around the box, which runs the close callback. The
    // string is cleared in each round, so a second callback would show up in the comparison.
    for (const auto& [control, expected] :
         {std::pair{"YesButton", "yes"}, {"NoButton", "no"}, {"WindowBlock", "close"}}) {
        m_calls.clear();
        post<MsgYesNoMessageWindow>("Sure?", note("yes"), note("no"), note("close"), true);
        runSeconds(Fade);
        EXPECT_FALSE(findControl("OkButton") || findControl("CloseButton"));
        choose(control);
        EXPECT_EQ(m_calls, expected);
        expectBackAtSea();
    }
    post<MsgOKMessageWindow>("Done", note("+ok"));
    runSeconds(Fade);
    choose("OkButton");
    post<MsgMessageWindow>("Done", note("+x"));
    runSeconds(Fade);
    choose("CloseButton");
    // Time for two fades, in and out, is enough for a toast without any duration. The "close" in
    // the result is left over from the last round of the loop.
    post<MsgToastMessageWindow>("Shorter than its fade", 0.f, note("+timer"));
    runSeconds(2 * Fade);
    EXPECT_EQ(m_calls, "close+ok+x+timer");
}

TEST_F(GameWindowTest, AToastLeavesInRealTimeOrAtATouchAndCallsBackOnceItHasGone)
{
    Time::setScale(0);
    // The callback opens the next toast, which works only if the first has fully gone by then. The
    // "Refused" toast comes while the first is up, so neither it nor its callback is ever seen.
    gameUI().openGoldToastWindow("Sold", 1234567, [] { gameUI().openItemToastWindow("Bait", "icon_gift", 3, {}, 60); });
    gameUI().openGoldToastWindow("Refused", 1, note("refused"));
    runSeconds(1.25f);
    EXPECT_TRUE(shows("1,234,567"));
    EXPECT_TRUE(gameUI().getLastWindow<UIGameWindow>()->isOpen());
    runSeconds(0.9f);
    EXPECT_TRUE(shows("x3"));

    // The touch sends the second toast away without waiting for its time.
    tap({640, 390});
    runSeconds(Fade);
    EXPECT_EQ(gameUI().windowCount(), 0);
    EXPECT_EQ(m_calls, "");
}

TEST_F(GameWindowTest, AToastThatWasHiddenForAWhileStillLeaves)
{
    gameUI().openToastWindow("Hello", note("gone"));
    runSeconds(Fade);
    post<MsgOKMessageWindow>("Over it", nullptr, nullptr, false, true);
    // The toast spends these two seconds under the box. No touch closes it afterwards, so its own
    // timer has to finish.
    runSeconds(2);
    choose("OkButton");
    runSeconds(1.5f);
    EXPECT_EQ(m_calls, "gone");
    expectBackAtSea();
}

TEST_F(GameWindowTest, TheBuyWindowOffersGoldOrAnAdAndLeavesClosingToItsCallback)
{
    gameUI().openBuyWindow({12000, "A slot?", [this](auto) { m_calls += "gold"; }});
    runSeconds(Fade);
    EXPECT_TRUE(shows("12,000"));
    EXPECT_FALSE(findControl("AdsButton"));
    // The gold callback does not close the window, so it is still there for the NoButton to close.
    choose("YesButton");
    choose("NoButton");

    // Without a gold callback there is no YesButton and the price reads 0; the ad callback closes
    // the window itself.
    gameUI().openBuyWindow({12000, "A slot?", {}, [this](auto window) { window->onClose(note("+ad")); }});
    runSeconds(Fade);
    EXPECT_TRUE(shows("0"));
    EXPECT_FALSE(findControl("YesButton"));
    choose("AdsButton");
    EXPECT_EQ(m_calls, "gold+ad");
    expectBackAtSea();
}

TEST_F(GameWindowTest, MoreGamesRestartsTimeWhenItClosesAndQuitsOnlyWhenAskedToOfferThat)
{
    // Time is stopped beforehand, and closing the window has to set the scale back to 1, which the
    // check below includes.
    Time::setScale(0);
    gameUI().openMoreGameWindow({false});
    runSeconds(Fade);
    EXPECT_FALSE(findControl("QuitButton"));
    choose("CloseButton");
    expectBackAtSea();

    gameUI().openMoreGameWindow({true});
    runSeconds(Fade);
    choose("QuitButton");
    EXPECT_TRUE(app().hasQuit());
}

TEST_F(GameWindowTest, MoreGamesNamesTheAppsInThePlayersLanguage)
{
    GameSettings::instance().app().language = eLanguage::De;
    gameUI().openMoreGameWindow({false});
    runSeconds(Fade);
    // The featured app, its description, and the apps of the list.
    for (const int text : {4620, 4621, 4622, 4623, 4624, 4625})
        EXPECT_TRUE(shows(StringHelper::get(text))) << StringHelper::get(text);
}

/// Notes the mode that the daily reserve is opened in.
struct ReserveProbe : UIGameWindow {
    void initialize(const WindowOptions& createData) override
    {
        UIGameWindow::initialize(createData);
        mode = createData->as<UIDailyReserveWindowCreateData>().reserveType;
    }

    eReserveType mode{};
};

TEST_F(GameWindowTest, TheDailyReserveOpensInTheModeOfItsDayAndOnlyOnAFreeScreen)
{
    registerComponent<ReserveProbe>("ReserveProbe");
    // Puts the probe under the real window's name, so the message opens it instead.
    Template::define(eWindow::DailyReserveWindow, R"({"extends": "UI/Window/GameWindow", "ReserveProbe": {}})");
    const auto ask = [] {
        post<MsgOpenReserveWindow>();
        const auto window = gameUI().getWindowByPath<ReserveProbe>(eWindow::DailyReserveWindow);
        const auto mode = window ? std::optional(window->mode) : std::nullopt;
        // Clears the screen for the next question. An empty result means that no reserve window
        // opened.
        gameUI().closeAllWindow();
        return mode;
    };
    UserDailyReserve& reserve = User::instance().userDailyReserve();

    // Nothing opens until the tutorial is complete.
    EXPECT_EQ(ask(), std::nullopt);
    User::instance().userTutorial().completeAll();
    open("A");
    // Window A is in the way here, and closing everything at the end of this question removes it,
    // so the next one gets an answer.
    EXPECT_EQ(ask(), std::nullopt);
    EXPECT_EQ(ask(), eReserveType::AcquireFirst);
    reserve.setGetReward(true);
    EXPECT_EQ(ask(), eReserveType::Reserve);
    reserve.setGetReward(false);
    reserve.reserve();
    // Once reserved, nothing is offered until later; a single frame of two days brings on the day
    // to collect.
    EXPECT_EQ(ask(), std::nullopt);
    runFrames(1, 2 * 24 * 3600);
    EXPECT_EQ(ask(), eReserveType::Acquire);
}

} // namespace
