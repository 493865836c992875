#pragma once

#include "engine/core/Random.h"
#include "tests/play/monkey/Watchdog.h"

#include <deque>

namespace engine {
struct ReachableControl;
}

/// Plays at random under a watchdog: now like an angler, now like a cat on the screen, on good days and bad ones for
/// the network and the clock. One seed gives one game. What goes wrong is thrown, with the seed and the last actions.
class Monkey {
public:
    /// Where it keeps going. Chance alone seldom gets three taps deep into a window.
    enum class Whim { None, Shopping, Travelling, Summoning, Aquarium, Cloud, Count };

    Monkey(Driver& game, std::uint64_t seed) : m_game(game), m_seed(seed), m_random(seed) {}

    /// For about that much game time.
    void play(double seconds, Whim whim = Whim::None);
    /// Mends the network and behaves, until a whole cast has been made: by visible controls and the back key alone.
    void getBackToCasting();

    const Watchdog& watchdog() const { return m_watchdog; }

    std::function<void()> afterEachFrame;

private:
    using Control = engine::ReachableControl;

    void reporting(const std::function<void()>& work);
    void note(const std::string& action);
    std::string describeScreen() const;

    void act();
    void tapBlindly();
    void tapAControl();
    void holdAControl();
    void drag();
    void turnTheWheel();
    void pressBack();
    void sail();
    void fish();
    void idle();
    void awaitAChange();
    void goAway();
    void restart();
    void resizeTheWindow();
    void changeTheWeather();
    void interrupt();

    void takeAStepBack();
    void cast(double seconds);
    void reel(double seconds);

    bool chance(double probability) { return m_random.unit() < probability; }
    engine::Vec2 anywhere();
    /// Prefers what it has seldom touched. Null when there is none.
    const Control* choose(const std::vector<Control>& controls);
    engine::Vec2 placeOf(const Control& control) const;
    double jumpOfTheClock();

    // Each of these runs frames, and has them inspected.
    void press(engine::Vec2 position);
    void release();
    void wait(double seconds, const std::function<bool()>& done = {});
    void inspect();

    Driver& m_game;
    std::uint64_t m_seed;
    engine::Random m_random;
    Watchdog m_watchdog;
    Whim m_whim = Whim::None;
    /// Frantic: hardly a frame passes between its actions.
    bool m_isFrantic = false;
    std::map<std::string, int> m_touchCounts;
    std::deque<std::string> m_lastActions;
};
