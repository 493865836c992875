#pragma once

#include "engine/app/Application.h"
#include "engine/system/Clock.h"

#include <optional>
#include <vector>

struct DriverOptions {
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    engine::Vec2 size{1280, 720};
    /// Sets the tamper-resistant clock outright.
    std::optional<engine::DateTime> now;
    bool offline = false;
};

/// What a player could tell by looking at the screen.
struct GameState {
    struct Control {
        std::string name;
        /// Window pixels from the top left.
        engine::Vec2 position;
    };

    std::string scene;
    std::optional<std::string> playState, fishingState;
    float timeScale = 1;
    std::int64_t gold = 0;
    /// From the bottom to the top.
    std::vector<std::string> windows;
};

/// The whole game with no display or sound device, on a virtual 60 Hz clock, under one scripted finger whose touches
/// take the road that real ones do. Positions are window pixels from the top left. A step that cannot be done throws.
class Driver {
public:
    static constexpr float FrameTime = 1.f / 60;

    struct Timing {
        double p50 = 0, p99 = 0, max = 0;
    };

    struct Benchmark {
        Timing updateMs, drawMs, frameMs;
        int drawCalls = 0;
    };

    explicit Driver(DriverOptions options);
    ~Driver();

    engine::Application& app() { return *m_app; }
    engine::ManualTimeSource& timeSource() { return *m_timeSource; }
    /// Seconds of frames run so far.
    double playedSeconds() const { return static_cast<double>(m_frames) / 60; }

    void frame();
    void wait(double seconds);
    /// Runs until `done`; false when `limit` seconds pass first.
    bool waitFor(const std::function<bool()>& done, double limit);
    /// Runs until a log line that is new since the last `until` or `wait` contains `text`.
    void until(const std::string& text, double limit = 120);

    void press(engine::Vec2 position);
    void move(engine::Vec2 position);
    void release();
    void tap(engine::Vec2 position);
    void wheel(engine::Vec2 position, float notches);
    void back();
    /// Pauses the game, lets the wall clock run and resumes.
    void away(double seconds);
    /// Quits as the window's close does.
    void quit();
    /// Quits, lets the wall clock run and starts the game again on the same saves.
    void restart(double secondsClosed = 0);
    /// Holds from the next restart, which is then one on another device.
    void setDataDir(std::filesystem::path dataDir) { m_options.dataDir = std::move(dataDir); }

    /// Where a touch reaches the control now. "Name" is the topmost so called; "Within/Name" looks below an ancestor.
    std::optional<engine::Vec2> findControl(const std::string& name) const;
    /// As findControl, but it must be there.
    engine::Vec2 control(const std::string& name) const;
    std::vector<GameState::Control> controls() const;
    std::vector<std::string> texts() const;
    GameState state() const;
    const std::vector<std::string>& errors() const { return m_errors; }
    std::vector<std::string> takeErrors() { return std::exchange(m_errors, {}); }

    void shot(const std::filesystem::path& file);
    Benchmark bench(int frames);

private:
    void start();
    engine::Vec2 flipped(engine::Vec2 position) const;

    DriverOptions m_options;
    std::shared_ptr<engine::ManualTimeSource> m_timeSource;
    std::unique_ptr<engine::Application> m_app;
    std::vector<std::string> m_newLines, m_errors;
    std::int64_t m_frames = 0;
};
