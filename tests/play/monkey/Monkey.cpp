/*
 * Plays the game by drawing one weighted random action after another and checking the result as it
 * goes. Input and frames go through press, release, wait and a few direct driver calls, and
 * inspect then shows the game to the watchdog, which throws on a broken rule. A quit game surfaces
 * there as GameHasQuit, whatever the depth, and play answers it with a restart. Both public entry
 * points run inside reporting, which adds the seed, the latest actions and the screen to an error.
 * Choices come from one generator, so an added, dropped or reordered draw changes the rest of a
 * seed's game.
 */
#include "tests/play/monkey/Monkey.h"

#include "engine/system/Format.h"
#include "engine/ui/Touch.h"
#include "game/data/user/User.h"
#include "services/Conditions.h"

#include <fmt/ranges.h>

namespace {

constexpr size_t ActionsRemembered = 40;
// Counts on CommitSavedGame being the last request: one added behind it would be neither disturbed
// nor mended.
constexpr int RequestCount = static_cast<int>(services::Request::CommitSavedGame) + 1;
/// Room for the cartoon, the whole tutorial and every time-out.
constexpr double SecondsToGetBack = 300;

/// Thrown out of an action when it has hit the quit button.
struct GameHasQuit {};

void mendTheNetwork()
{
    // Being reachable again is not enough, since a behaviour set for a single request stays until
    // it is replaced.
    services::setReachable(true);
    for (int request = 0; request < RequestCount; ++request)
        services::setBehaviour(static_cast<services::Request>(request), {});
}

bool isAny(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::ranges::count(names, name) > 0;
}

// YesButton belongs to three whims, so that a favoured path also gets through its confirmation.
// None and Count favour nothing.
bool suits(Monkey::Whim whim, std::string_view name)
{
    using enum Monkey::Whim;
    switch (whim) {
    case Shopping: return isAny(name, {"ShopButton", "TackleButton", "BuyButton", "UpgradeButton", "EquipButton"});
    case Travelling: return isAny(name, {"BookButton", "MapTab", "SailButton", "AdsSailButton", "YesButton"});
    case Summoning: return isAny(name, {"BookButton", "SummonTab", "SummonButton", "YesButton"});
    case Aquarium: return isAny(name, {"AquariumButton", "SendModeButton", "SendButton", "ExpandButton", "DecoButton"});
    case Cloud: return isAny(name, {"SettingsButton", "SaveButton", "LoadButton", "YesButton"});
    default: return false;
    }
}

// Serves the action log and awaitAChange alike. A value that changes in every frame, such as a
// clock, would end that wait at once.
std::string summaryOf(const GameState& state)
{
    return fmt::format("{} {}/{} x{} [{}]", state.scene, state.playState.value_or("-"),
                       state.fishingState.value_or("-"), state.timeScale, fmt::join(state.windows, " "));
}

bool isHoldFull()
{
    User& user = User::instance();
    return user.isInitialized() && user.userCarry().count() >= user.userStatus().maxCarry();
}

} // namespace

void Monkey::play(double seconds, Whim whim)
{
    m_whim = whim;
    reporting([&] {
        // The time is looked at between actions, so the last one may run past the end.
        for (const double end = m_game.playedSeconds() + seconds; m_game.playedSeconds() < end;) {
            try {
                act();
            } catch (const GameHasQuit&) {
                // GameHasQuit does not derive from std::exception, so reporting would not catch
                // it. It has to be dealt with here.
                restart();
            }
        }
    });
}

void Monkey::getBackToCasting()
{
    reporting([&] {
        note("behave");
        m_whim = Whim::None;
        mendTheNetwork();
        const int casts = m_watchdog.casts();
        const double end = m_game.playedSeconds() + SecondsToGetBack;
        // A cast is whole when the count has risen and the state is Idle again: from 7 casts, this
        // runs until there are 8 and the rod rests. Outside play the state is empty, which also
        // differs from Idle.
        while (m_watchdog.casts() == casts || m_game.state().fishingState != "Idle") {
            if (m_game.playedSeconds() > end)
                throw std::runtime_error("There is no way back to casting");
            takeAStepBack();
        }
    });
}

void Monkey::reporting(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}\nSeed {}, after these actions:\n{}\n{}", error.what(), m_seed,
                                             fmt::join(m_lastActions, "\n"), describeScreen()));
    }
}

void Monkey::note(const std::string& action)
{
    // Called before the input is sent, so a line shows the state that the action met, not what it
    // led to.
    m_lastActions.push_back(fmt::format("{:8.2f} {:32} {}", m_game.playedSeconds(), action, summaryOf(m_game.state())));
    log::trace("Monkey " + m_lastActions.back());
    if (m_lastActions.size() > ActionsRemembered)
        m_lastActions.pop_front();
}

std::string Monkey::describeScreen() const
{
    std::vector<std::string> controls;
    for (const GameState::Control& control : m_game.controls())
        controls.push_back(control.name);
    return fmt::format("{:8.2f} {}\nControls {}\nTexts {}", m_game.playedSeconds(), summaryOf(m_game.state()), controls,
                       m_game.texts());
}

void Monkey::act()
{
    // The weights add up to 100 and are taken off the roll in turn. A roll of 70 leaves 20, then
    // 2, then -5, which picks the third habit, awaitAChange. The check for the end keeps a
    // rounding remainder on the last entry.
    static constexpr std::pair<double, void (Monkey::*)()> Habits[] = {
        {50, &Monkey::tapAControl},
        {18, &Monkey::fish},
        {7, &Monkey::awaitAChange},
        {6, &Monkey::tapBlindly},
        {5, &Monkey::pressBack},
        {3, &Monkey::holdAControl},
        {3, &Monkey::drag},
        {2, &Monkey::turnTheWheel},
        {2, &Monkey::sail},
        {1.5, &Monkey::goAway},
        {1.5, &Monkey::changeTheWeather},
        {0.6, &Monkey::idle},
        {0.2, &Monkey::resizeTheWindow},
        {0.2, &Monkey::restart},
    };
    double roll = m_random.unit() * 100;
    const auto* habit = std::begin(Habits);
    while ((roll -= habit->first) > 0 && habit + 1 != std::end(Habits))
        ++habit;
    (this->*habit->second)();

    // Calm moods last 20 actions on average and frantic ones 10.
    if (chance(m_isFrantic ? 0.1 : 0.05))
        m_isFrantic = !m_isFrantic;
    // A pause after awaitAChange would miss the very frame it waited for. Frantic pauses are 0 to
    // 3 frames long.
    if (habit->second != &Monkey::awaitAChange)
        wait(m_isFrantic ? m_random.range(0, 4) / 60. : m_random.range(0.1f, 0.8f));
}

void Monkey::tapBlindly()
{
    const Vec2 place = anywhere();
    note(fmt::format("tap {} {}", place.x, place.y));
    press(place);
    release();
}

void Monkey::tapAControl()
{
    // choose returns a pointer into this vector, so the vector must outlive its use.
    const std::vector<Control> controls = reachableControls();
    if (const Control* control = choose(controls)) {
        note("tap " + control->name);
        // Worked out once, because the first tap may move or remove the control. Further taps land
        // on the same spot, whatever is there by then.
        const Vec2 place = placeOf(*control);
        for (int taps = chance(0.1) ? m_random.range(2, 5) : 1; taps > 0; --taps) {
            press(place);
            release();
        }
    }
}

void Monkey::holdAControl()
{
    const std::vector<Control> controls = reachableControls();
    if (const Control* control = choose(controls)) {
        note("hold " + control->name);
        press(placeOf(*control));
        wait(m_random.range(0.f, 1.f));
        interrupt();
        wait(m_random.range(0.f, 1.5f));
        note("let go");
        release();
    }
}

void Monkey::drag()
{
    const Vec2 from = anywhere(), to = anywhere();
    note(fmt::format("drag {} {} to {} {}", from.x, from.y, to.x, to.y));
    press(from);
    // The last step has a share of exactly 1, so the drag ends on its target: four steps go to
    // 0.25, 0.5, 0.75 and 1.
    for (int steps = m_random.range(1, 20), step = 1; step <= steps; ++step) {
        m_game.move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        inspect();
    }
    release();
}

void Monkey::turnTheWheel()
{
    note("wheel");
    const Vec2 place = anywhere();
    m_game.wheel(place, static_cast<float>(m_random.range(-6, 4)));
    inspect();
}

void Monkey::pressBack()
{
    note("back");
    m_game.back();
    inspect();
}

void Monkey::sail()
{
    if (!m_game.findControl("MovePanel"))
        return;
    note("sail");
    press(m_game.app().screenSize() * Vec2(chance(0.7) ? 0.7f : 0.3f, 0.45f));
    // The upper limit is drawn first: four trips in five stay below 3 s, the others may take up to
    // 15 s.
    wait(m_random.range(0.2f, chance(0.2) ? 15.f : 3.f));
    if (chance(0.2))
        interrupt();
    release();
}

/// Whatever an angler would do next.
void Monkey::fish()
{
    const GameState state = m_game.state();
    if (!m_game.findControl("FishingButton"))
        return;
    if (state.fishingState == "Idle")
        cast(m_random.range(0.f, 1.5f));
    // This is still the state from before the cast, so three times in ten a fresh cast is left
    // alone for other actions to disturb.
    if (state.fishingState != "Reeling" && chance(0.3))
        return;
    note("wait for a bite");
    // Ends early on a bite, or when the cast is over without one.
    wait(m_random.range(2.f, 14.f), [this] { return isFishOnHook() || m_game.state().fishingState == "Idle"; });
    if (chance(0.8))
        reel(m_random.range(0.f, 12.f));
}

void Monkey::idle()
{
    note("idle");
    wait(m_random.range(2.f, 15.f));
}

/// So that the next action strikes in the very frame in which something opens, closes or ends.
void Monkey::awaitAChange()
{
    const std::string before = summaryOf(m_game.state());
    wait(2, [&] { return summaryOf(m_game.state()) != before; });
}

double Monkey::jumpOfTheClock()
{
    // Mostly backwards, by up to 400 days, so that stored times can lie in the future.
    if (chance(0.2))
        m_game.timeSource().setSystemTime(m_game.timeSource().systemTime().addDays(m_random.range(-400.f, 30.f)));
    // Read after the clock may have been set, as the distance to midnight depends on it.
    const TimeSpan toMidnight = TimeSpan::fromDays(1) - m_game.app().clock().now().timeOfDay();
    // The fifth jump stops two seconds short of midnight, so that the day can turn during play:
    // 3598 s at 23:00. In the last two seconds of a day it would be negative, hence the floor of
    // 0.
    const double jumps[] = {0, 3, 200, 3600, std::max(toMidnight.totalSeconds() - 2, 0.), 86'400, 7 * 86'400};
    return jumps[m_random.range(0, std::ssize(jumps))];
}

void Monkey::goAway()
{
    const double seconds = jumpOfTheClock();
    note(fmt::format("away {:.0f} s", seconds));
    m_game.away(seconds);
    inspect();
}

void Monkey::restart()
{
    // Drawn before the game quits, because it reads the clock of the running app.
    const double seconds = jumpOfTheClock();
    note(fmt::format("restart after {:.0f} s", seconds));
    m_game.quit();
    if (chance(0.3))
        m_game.timeSource().reboot();
    m_game.restart(seconds);
    // Must come before the next inspection, or the first frame of the new run would be compared
    // with the last of the old one.
    m_watchdog.forget();
    for (int changes = m_random.range(0, 3); changes > 0; --changes)
        changeTheWeather();
}

void Monkey::resizeTheWindow()
{
    const float height = std::floor(m_random.range(480.f, 1080.f));
    const Vec2 size(std::floor(height * m_random.range(4 / 3.f, 21 / 9.f)), height);
    note(fmt::format("resize to {}x{}", size.x, size.y));
    m_game.app().setScreenSize(size);
}

void Monkey::changeTheWeather()
{
    using services::Behaviour;
    // A quarter of the changes mend everything, about 11 in 100 cut the network and about 64
    // disturb one request. Disturbances pile up until the network is mended.
    if (chance(0.25)) {
        note("the network is well");
        mendTheNetwork();
    } else if (chance(0.15)) {
        note("the network is gone");
        services::setReachable(false);
    } else {
        const int request = m_random.range(0, RequestCount);
        // A failed check of the analytics is worth the error that it logs.
        const int outcome = request == static_cast<int>(services::Request::AnalyticsCheck) ? 0 : m_random.range(0, 3);
        // The words are picked by the number that is cast to Outcome below, so their order must
        // follow that enum.
        note(fmt::format("request {} {}", request, std::array{"is late", "fails", "stalls"}[outcome]));
        services::setBehaviour(static_cast<services::Request>(request),
                               {static_cast<Behaviour::Outcome>(outcome), m_random.range(0.f, 12.f)});
    }
}

/// What can happen while the finger is down.
void Monkey::interrupt()
{
    // Back in 40 cases of 100, away in 18, and nothing in the other 42.
    if (chance(0.4))
        pressBack();
    else if (chance(0.3))
        goAway();
}

// Tries the most useful step first and returns after it; getBackToCasting calls again until a cast
// is made. The opening wait is 120 frames, more than the 90 for which the watchdog puts up with a
// symptom.
void Monkey::takeAStepBack()
{
    // Long enough for the watchdog to see what a touch might happen to cure.
    wait(2);
    std::vector<Control> controls = reachableControls();
    // What a player cannot see does not count as a way back. The quit button is out because
    // GameHasQuit is caught in play, not in getBackToCasting.
    std::erase_if(controls, [](const Control& control) {
        return opacityOf(*control.object) == 0 || isAny(control.name, {"QuitButton", "SkipButton", "LoadButton"});
    });
    const auto tapAny = [&](std::initializer_list<std::string_view> names) {
        const auto found = std::ranges::find_if(controls, [&](const Control& it) { return isAny(it.name, names); });
        if (found == controls.end())
            return false;
        note("tap " + found->name);
        press(placeOf(*found));
        release();
        return true;
    };

    const GameState state = m_game.state();
    // Has to precede the casting branch, which returns and would leave a full hold unsold.
    if (isHoldFull() && tapAny({"HoldButton", "SellButton"}))
        return;
    if (state.windows.empty() && m_game.findControl("FishingButton"))
        return state.fishingState == "Reeling" ? reel(30) : cast(0.4);
    if (tapAny({"KeepButton", "ResumeButton", "ContinueButton"}))
        return;
    if (chance(0.6) && (state.scene != "Play" || !state.windows.empty()))
        return pressBack();
    // The tap goes by name, so among controls that share one the first is hit, not necessarily the
    // chosen one.
    if (const Control* control = choose(controls))
        tapAny({control->name});
    else
        tapBlindly();
}

void Monkey::cast(double seconds)
{
    note("cast");
    // Callers have made sure that the button is there.
    press(m_game.control("FishingButton"));
    wait(seconds);
    release();
}

void Monkey::reel(double seconds)
{
    // Looked up again, since the button may have gone during the wait before. If nothing is being
    // reeled in, the wait ends at once and this is a mere tap.
    if (const std::optional<Vec2> button = m_game.findControl("FishingButton")) {
        note("reel");
        press(*button);
        wait(seconds, [this] { return m_game.state().fishingState != "Reeling"; });
        release();
    }
}

Vec2 Monkey::anywhere()
{
    // Braces fix the order of the two draws, x before y. Parentheses would leave it to the
    // compiler, and one seed could then give different games.
    return glm::floor(m_game.app().screenSize() * Vec2{m_random.unit(), m_random.unit()});
}

// Draws by weight in a single pass, where each control replaces the earlier choice with the chance
// of its weight over the total so far.
const Monkey::Control* Monkey::choose(const std::vector<Control>& controls)
{
    const GameState state = m_game.state();
    // Touches are counted per top window, or per scene if none is open, so a button name used in
    // two windows has two counts.
    const std::string screen = state.windows.empty() ? state.scene : state.windows.back();
    const Control* chosen = nullptr;
    double total = 0;
    for (const Control& control : controls) {
        // An untouched control weighs 1, after 3 touches 0.5. A favourite of the whim stays at 5
        // however often it is touched.
        double weight = suits(m_whim, control.name) ? 5 : 1 / std::sqrt(1 + m_touchCounts[screen + control.name]);
        // Namesakes share one weight, so a list of ten equal buttons does not crowd out the rest.
        weight /= static_cast<double>(std::ranges::count(controls, control.name, &Control::name));
        // These cut short what there is to explore.
        if (isAny(control.name, {"QuitButton", "SkipButton", "CloseButton", "WindowBlock"}))
            weight /= control.name == "QuitButton" || control.name == "SkipButton" ? 20 : 2;
        // With weights 5 and 1, the first is taken for certain (5/5) and the second replaces it
        // with a chance of 1/6, which leaves the first its 5/6.
        if (chance(weight / (total += weight)))
            chosen = &control;
    }
    if (chosen)
        ++m_touchCounts[screen + chosen->name];
    return chosen;
}

Vec2 Monkey::placeOf(const Control& control) const
{
    // Controls measure y from the opposite edge to touches: at a height of 720, y 700 becomes 20.
    return {control.position.x, m_game.app().screenSize().y - control.position.y};
}

void Monkey::press(Vec2 position)
{
    m_game.press(position);
    inspect();
}

void Monkey::release()
{
    m_game.release();
    inspect();
}

void Monkey::wait(double seconds, const std::function<bool()>& done)
{
    // The condition is asked before each frame, so one that already holds runs none. Times are
    // rounded to whole frames at 60 a second: 0.1 s is 6.
    for (auto frames = std::llround(seconds * 60); frames > 0 && !(done && done()); --frames) {
        m_game.frame();
        inspect();
    }
}

void Monkey::inspect()
{
    // The watchdog goes first, so a frame that breaks a rule and also quits is reported instead of
    // being wiped out by a restart.
    m_watchdog.inspect(m_game);
    invokeIfSet(afterEachFrame);
    if (m_game.app().hasQuit())
        throw GameHasQuit();
}
