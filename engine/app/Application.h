#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Clock;
class Preferences;
class TimeSource;

struct ApplicationOptions {
    std::filesystem::path dataDir;
    /// Empty: the baked assets that belong to the executable.
    std::filesystem::path assetDir;
    std::uint64_t seed = 1;
    /// Null: the machine's clocks.
    std::shared_ptr<TimeSource> timeSource;
    Vec2 screenSize{1280, 720};
    /// A person is playing: use the sound device, and let services start other programs.
    bool interactive = false;
    bool offline = false;
    bool debug = false;
};

/// Where a program that is given no asset folder looks for its own, in order: beside the executable in a build tree,
/// and under share/ once installed. It takes the first that is there.
std::vector<std::filesystem::path> assetPlaces();

/// One run of the program, without a window: whoever owns it calls `runFrame`, be that the window's loop, the drive
/// tool or a test. Only one exists at a time, and everything made through perRun ends with it.
class Application : public Tracked {
public:
    /// Throws a one-line message when the data folder cannot be used.
    explicit Application(ApplicationOptions options);
    ~Application() override;

    static Application& current();
    static std::string version();

    const ApplicationOptions& options() const { return m_options; }
    Preferences& preferences() { return *m_preferences; }
    Clock& clock() { return *m_clock; }

    /// In pixels.
    Vec2 screenSize() const { return m_options.screenSize; }
    void setScreenSize(Vec2 size) { m_options.screenSize = size; }
    bool isOnline() const { return !m_options.offline; }
    void setOnline(bool online) { m_options.offline = !online; }

    /// The most frames a second that the window runs.
    int targetFrameRate() const { return m_targetFrameRate; }
    void setTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }

    /// Runs a frame and commits what it saved. Does nothing while paused or after the quit.
    void runFrame(float realSeconds);

    bool isPaused() const { return m_paused; }
    /// Tells every component, and commits what they saved.
    void setPaused(bool paused);
    Signal<bool> pauseChanged;

    /// Asks for the end; it comes when the current frame is over.
    void requestQuit() { m_quitRequested = true; }
    /// Runs the pause handling and the quit hooks, and commits.
    void quit();
    bool hasQuit() const { return m_hasQuit; }

private:
    void commit();

    ApplicationOptions m_options;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<Clock> m_clock;
    int m_targetFrameRate = 60;
    bool m_paused = false;
    bool m_quitRequested = false;
    bool m_hasQuit = false;
};

} // namespace engine
