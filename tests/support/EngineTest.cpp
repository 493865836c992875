/*
 * Runs an application frame by frame for tests, on a clock that moves only when they say so. Every
 * helper that waits or touches ends up in runFrames, which moves the clock and then runs the
 * frame. The log is watched from before the application starts until after it is gone, so errors
 * while it starts or shuts down fail the test too.
 */
#include "tests/support/EngineTest.h"

#include "engine/app/Input.h"
#include "engine/system/Clock.h"

#include <cstdlib>
#include <filesystem>

using namespace engine;

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X in place, so it needs a string of its own to write to.
    std::string pattern = std::filesystem::temp_directory_path() / "lurewick-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

LogWatch::LogWatch()
{
    // LUREWICK_LOG=1 shows the whole log of a test.
    log::setPrintLevel(std::getenv("LUREWICK_LOG") ? log::Level::Trace : log::Level::Off);
    log::setListener([this](log::Level level, std::string_view text) {
        m_lines.emplace_back(text);
        if (level == log::Level::Error)
            m_errors.emplace_back(text);
    });
}

LogWatch::~LogWatch()
{
    // The listener holds `this` and must be gone before the lines are.
    log::setListener({});
    EXPECT_THAT(m_errors, testing::IsEmpty()) << "Errors were logged";
}

bool LogWatch::logged(std::string_view text) const
{
    return std::ranges::any_of(m_lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

bool LogWatch::takeError(std::string_view text)
{
    return std::erase_if(m_errors, [text](const std::string& line) { return line.find(text) != line.npos; }) > 0;
}

std::vector<std::string> LogWatch::takeErrors()
{
    return std::exchange(m_errors, {});
}

EngineTest::EngineTest() : m_timeSource(std::make_shared<ManualTimeSource>())
{
    start();
}

EngineTest::~EngineTest() = default;

void EngineTest::start()
{
    m_app = std::make_unique<Application>(ApplicationOptions{.dataDir = dataDir(), .timeSource = m_timeSource});
}

void EngineTest::restart(const std::function<void()>& whileQuit)
{
    m_app->quit();
    // start() builds the new application before it assigns it, so without this the old one would
    // still be alive meanwhile.
    m_app.reset();
    if (whileQuit)
        whileQuit();
    start();
}

void EngineTest::runFrames(int count, float frameTime)
{
    for (int i = 0; i < count; ++i) {
        // Ticks last 100 ns: a frame of 1/60 s moves the clock by 166,667.
        m_timeSource->advance(TimeSpan(std::llround(frameTime * 1e7)));
        m_app->runFrame(frameTime);
    }
}

void EngineTest::runSeconds(float seconds)
{
    runFrames(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool EngineTest::runUntil(const std::function<bool()>& done, float limit)
{
    // The default limit of 10 s allows 600 frames, and `done` is asked once more after the last.
    // With a limit of 0 it is asked once and no frame runs.
    for (long frames = std::lround(limit / FrameTime); !done(); --frames) {
        if (frames == 0)
            return false;
        runFrames();
    }
    return true;
}

Ref<Object> EngineTest::spawn(std::string_view json, const Ref<Object>& parent)
{
    // A new name for each call, Test/Spawned1 and then Test/Spawned2, keeps the templates of one
    // test apart.
    return Template::define("Test/Spawned" + std::to_string(++m_spawned), json).instantiate(parent);
}

void EngineTest::press(Vec2 position)
{
    Input::current().queue({PointerEvent::Kind::Press, position});
    runFrames();
}

void EngineTest::moveTo(Vec2 position)
{
    Input::current().queue({PointerEvent::Kind::Move, position});
    runFrames();
}

void EngineTest::release()
{
    // The finger lifts where the last press or move left it.
    Input::current().queue({PointerEvent::Kind::Release, Input::current().pointer()});
    runFrames();
}

void EngineTest::tap(Vec2 position)
{
    press(position);
    release();
}
