/*
 * Runs the game one frame at a time under a clock that moves only when told to, and feeds it input
 * as a player would. Commands that act on the game come down to frame(), which advances the time
 * source by a sixtieth of a second and runs the app once. Log lines arrive through a listener and
 * wait in m_newLines until until() consumes them or wait() drops them, while errors are kept apart
 * in m_errors. Positions are flipped in y on their way in and out, so callers see one system of
 * coordinates. The time source outlives the app, which lets restart() carry on from the same time.
 */
#include "tools/drive/Driver.h"

#include "engine/app/Input.h"
#include "engine/graphics/Display.h"
#include "engine/system/Files.h"
#include "engine/ui/Touch.h"
#include "game/Game.h"

#include <chrono>
#include <ranges>

using namespace engine;

namespace {

/// Whether the object has the path's last name, and ancestors of the names before it.
bool matches(const Object& object, std::string_view path)
{
    // "Shop/Buy" fits an object "Buy" with "Shop" anywhere above it, not just as its parent.
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const size_t slash = path.rfind('/');
    if (object.name() != path.substr(slash + 1))
        return false;
    if (slash == path.npos)
        return true;
    // Goes on past an ancestor that has the right name but lacks the earlier ones, as one higher
    // up may still fit.
    for (Ref<Object> ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
        if (matches(*ancestor, path.substr(0, slash)))
            return true;
    return false;
}

double millisecondsOf(const Action& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Driver::Timing summarise(std::vector<double> samples)
{
    std::ranges::sort(samples);
    // Needs at least one sample, which bench() ensures. With 200 samples these are the sorted
    // entries 100, 198 and 199; with one sample all three are the same.
    return {samples[samples.size() / 2], samples[samples.size() * 99 / 100], samples.back()};
}

} // namespace

Driver::Driver(DriverOptions options)
    : m_options(std::move(options)), m_timeSource(m_options.now ? std::make_shared<ManualTimeSource>(*m_options.now)
                                                                : std::make_shared<ManualTimeSource>())
{
    start();
    if (m_options.now)
        m_app->clock().setNow(*m_options.now);
    log::setListener([this](log::Level level, std::string_view text) {
        // A long run that never asks for a line must not keep them all.
        if (m_newLines.size() >= 4096)
            m_newLines.erase(m_newLines.begin(), m_newLines.begin() + 2048);
        m_newLines.emplace_back(text);
        if (level == log::Level::Error)
            m_errors.emplace_back(text);
    });
}

Driver::~Driver()
{
    // The app goes first, while the listener can still store what it logs on closing. The listener
    // holds this object's address, so it must be removed before the object is gone.
    m_app.reset();
    log::setListener({});
}

void Driver::start()
{
    m_app = startGame({.dataDir = m_options.dataDir,
                       .seed = m_options.seed,
                       .timeSource = m_timeSource,
                       .screenSize = m_options.size,
                       .offline = m_options.offline,
                       .debug = true});
}

void Driver::frame()
{
    // Callers that loop over frames end here with an error if the game quits, except wait(), which
    // looks for that itself.
    if (m_app->hasQuit())
        throw std::runtime_error("the game has quit");
    // Whole ticks that add up to exactly one second in sixty frames.
    const auto ticksAt = [](std::int64_t frames) { return frames * TimeSpan::TicksPerSecond / 60; };
    // Takes the difference of two running totals so that rounding never adds up. If a second had
    // 100 ticks, the first three frames would get 1, 2 and 2, and sixty would get 100; a fixed 100
    // / 60 would give only 60.
    m_timeSource->advance(TimeSpan(ticksAt(m_frames + 1) - ticksAt(m_frames)));
    ++m_frames;
    m_app->runFrame(FrameTime);
}

void Driver::wait(double seconds)
{
    for (auto frames = std::llround(seconds * 60); frames > 0 && !m_app->hasQuit(); --frames)
        frame();
    // A later until() therefore finds only lines logged after this wait.
    m_newLines.clear();
}

bool Driver::waitFor(const std::function<bool()>& done, double limit)
{
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // still tests it once without running a frame.
    for (auto frames = std::llround(limit * 60); !done(); --frames) {
        if (frames <= 0)
            return false;
        frame();
    }
    return true;
}

void Driver::until(const std::string& text, double limit)
{
    const auto seen = [&] {
        const auto line =
            std::ranges::find_if(m_newLines, [&](const std::string& l) { return l.find(text) != l.npos; });
        const bool found = line != m_newLines.end();
        // Drops the lines up to and including the match, or all of them without one. With "a", "b"
        // and "c" waiting, until("b") leaves "c" for the next call, and no line is searched twice.
        m_newLines.erase(m_newLines.begin(), found ? line + 1 : line);
        return found;
    };
    if (!waitFor(seen, limit))
        throw std::runtime_error("no log line contained \"" + text + '"');
}

Vec2 Driver::flipped(Vec2 position) const
{
    // The same sum converts both ways: at a height of 720, 700 becomes 20 and 20 becomes 700.
    return {position.x, m_app->screenSize().y - position.y};
}

void Driver::press(Vec2 position)
{
    // The frame after the event lets the game take the press before anything else is queued, so a
    // tap spans two frames.
    Input::current().queue({PointerEvent::Kind::Press, flipped(position)});
    frame();
}

void Driver::move(Vec2 position)
{
    Input::current().queue({PointerEvent::Kind::Move, flipped(position)});
    frame();
}

void Driver::release()
{
    // Lets go where the pointer already is. That position comes from the game's own input, so it
    // is not flipped.
    Input::current().queue({PointerEvent::Kind::Release, Input::current().pointer()});
    frame();
}

void Driver::tap(Vec2 position)
{
    press(position);
    release();
}

void Driver::wheel(Vec2 position, float notches)
{
    Input::current().queue({PointerEvent::Kind::Wheel, flipped(position), notches});
    frame();
}

void Driver::back()
{
    Input::current().queueBack();
    frame();
}

void Driver::away(double seconds)
{
    m_app->setPaused(true);
    // Time jumps in one step while the app is paused, with no frames in between. The frame after
    // resuming is the first to run at the new time.
    m_timeSource->advance(TimeSpan::fromSeconds(seconds));
    m_app->setPaused(false);
    frame();
}

void Driver::quit()
{
    // Nothing runs after a start that was refused.
    if (m_app)
        m_app->quit();
}

void Driver::restart(double secondsClosed)
{
    quit();
    // The old app must be gone before start() makes the next. Its closing lines are then cleared,
    // so until() cannot match them, but m_errors is kept across restarts.
    m_app.reset();
    m_timeSource->advance(TimeSpan::fromSeconds(secondsClosed));
    m_newLines.clear();
    // Gives the next run a different seed from the last, while the whole series still follows from
    // the first seed.
    ++m_options.seed;
    start();
}

std::optional<Vec2> Driver::findControl(const std::string& name) const
{
    const std::vector<ReachableControl> reachable = reachableControls();
    // Among controls that fit the name, the last in the list wins.
    for (const ReachableControl& control : reachable | std::views::reverse)
        if (matches(*control.object, name))
            return flipped(control.position);
    return std::nullopt;
}

Vec2 Driver::control(const std::string& name) const
{
    const auto position = findControl(name);
    if (!position)
        throw std::runtime_error("no touch reaches a control named \"" + name + '"');
    return *position;
}

std::vector<GameState::Control> Driver::controls() const
{
    std::vector<GameState::Control> controls;
    for (const ReachableControl& control : reachableControls())
        controls.push_back({control.name, flipped(control.position)});
    return controls;
}

std::vector<std::string> Driver::texts() const
{
    return visibleTexts();
}

void Driver::shot(const std::filesystem::path& file)
{
    writeFileAtomically(absolute(file), Display::current().captureScreen().encodePng());
}

Driver::Benchmark Driver::bench(int frames)
{
    if (frames < 1)
        throw std::runtime_error("there must be at least one frame");
    std::vector<double> updates, draws, totals;
    int drawCalls = 0;
    for (int i = 0; i < frames; ++i) {
        // Each round also moves the game on by one frame, so a benchmark changes the state of
        // play.
        updates.push_back(millisecondsOf([this] { frame(); }));
        draws.push_back(millisecondsOf([] { Display::current().drawFrame(); }));
        // Totals are summed frame by frame before they are ranked, because the slowest update and
        // the slowest draw may fall in different frames.
        totals.push_back(updates.back() + draws.back());
        // Read right after the draw it belongs to; the result is the highest count of any frame.
        drawCalls = std::max(drawCalls, Display::current().drawCalls());
    }
    return {summarise(updates), summarise(draws), summarise(totals), drawCalls};
}
