#pragma once

#include "tools/bench/Report.h"
#include "tools/drive/Driver.h"

/// Seconds of processor time that all threads of this process have used.
double processorSeconds();
double wallSeconds();

/// The game under the driver, with every frame drawn as a window would draw it, and timed.
class TimedGame {
public:
    struct Frames {
        Samples updateMs, frameMs, drawCalls;
        /// Processor time, which other programs disturb less. Software OpenGL fills its pixels on every core.
        Samples mainThreadMs, allThreadsMs;
    };

    explicit TimedGame(const std::filesystem::path& dataDir, bool draws = true);

    Driver& driver() { return m_driver; }
    /// Owns and has seen everything, at the highest level, with a full aquarium and a full hold.
    void finishSave();

    /// Runs a frame that begins with `step`, which must run it.
    void time(const engine::Action& step);
    void run(double seconds);
    /// False when `limit` seconds pass first.
    bool runUntil(const std::function<bool()>& done, double limit);
    /// The frames since this was last asked.
    Frames takeFrames() { return std::exchange(m_frames, {}); }

    /// Runs until the boat lies still under the HUD, closing whatever opens meanwhile.
    void awaitSea();
    /// Runs `leave`, and then until that scene has come anew.
    void switchScene(const engine::Action& leave, const std::string& scene);
    void hold(engine::Vec2 position, const engine::Action& meanwhile);
    /// Holds the right side of the screen.
    void sail(double seconds);
    /// A full cast, some waiting and the reeling in; what bites is landed or lost.
    void fish();

private:
    void await(const std::string& what, const std::function<bool()>& done);

    Driver m_driver;
    bool m_draws;
    Frames m_frames;
};
