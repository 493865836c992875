#pragma once

#include "engine/app/Application.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
class ManualTimeSource;
}

/// A folder that is removed with its owner.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// Keeps what is logged while it lives, and fails the test for every error that the test did not take.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    /// Whether any line so far contains `text`.
    bool logged(std::string_view text) const;
    /// Whether an error containing `text` was logged; all such errors are then forgiven.
    bool takeError(std::string_view text);
    /// Forgives and returns every error so far.
    std::vector<std::string> takeErrors();

private:
    std::vector<std::string> m_lines, m_errors;
};

/// A running application with no window, on a fresh data folder and a manual clock at 60 frames a second.
class EngineTest : public testing::Test, protected LogWatch {
protected:
    static constexpr float FrameTime = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    engine::Application& app() { return *m_app; }
    engine::Stage& stage() { return engine::Stage::current(); }
    engine::ManualTimeSource& timeSource() { return *m_timeSource; }
    const std::filesystem::path& dataDir() const { return m_dataDir.path(); }

    void runFrames(int count = 1, float frameTime = FrameTime);
    void runSeconds(float seconds);
    /// Runs frames until `done`; false when `limit` seconds pass first.
    bool runUntil(const std::function<bool()>& done, float limit = 10);
    /// Quits, and starts a new application on the same data folder and clock; `whileQuit` runs while none holds it.
    void restart(const std::function<void()>& whileQuit = {});

    /// Instantiates a template given as JSON text.
    engine::Ref<engine::Object> spawn(std::string_view json, const engine::Ref<engine::Object>& parent = nullptr);

    // The finger, in screen pixels from the lower left corner. Each step runs a frame.
    void press(engine::Vec2 position);
    void moveTo(engine::Vec2 position);
    void release();
    void tap(engine::Vec2 position);

private:
    void start();

    TempFolder m_dataDir;
    std::shared_ptr<engine::ManualTimeSource> m_timeSource;
    std::unique_ptr<engine::Application> m_app;
    int m_spawned = 0;
};
