/*
 * Keeps one run's clock: advance() writes the times of a frame, and their getters give the same
 * values until it is called again.
 */
#include "engine/core/Time.h"

#include "engine/core/PerRun.h"

#include <algorithm>

namespace engine {
namespace {

struct FrameTime {
    float scale = 1, delta = 0, unscaledDelta = 0, smoothDelta = 0;
    double elapsed = 0, realElapsed = 0;
    std::int64_t frame = 0;
};

FrameTime& state()
{
    return perRun<FrameTime>();
}

} // namespace

float Time::delta()
{
    return state().delta;
}

float Time::unscaledDelta()
{
    return state().unscaledDelta;
}

float Time::smoothDelta()
{
    return state().smoothDelta;
}

double Time::elapsed()
{
    return state().elapsed;
}

double Time::realElapsed()
{
    return state().realElapsed;
}

std::int64_t Time::frame()
{
    return state().frame;
}

float Time::scale()
{
    return state().scale;
}

void Time::setScale(float scale)
{
    state().scale = std::max(scale, 0.f);
}

void Time::advance(float realSeconds)
{
    FrameTime& time = state();
    time.unscaledDelta = realSeconds;
    // At scale 1, a frame of 0.25 s adds 0.1 to `elapsed` but 0.25 to `realElapsed`.
    time.delta = std::min(realSeconds * time.scale, MaxDelta);
    // After a pause the average starts anew at `delta`; otherwise it closes a fifth of the gap, so
    // 0.02 moves to 0.022 when `delta` is 0.03.
    const bool steady = time.delta > 0 && time.smoothDelta > 0;
    time.smoothDelta = steady ? time.smoothDelta + (time.delta - time.smoothDelta) * 0.2f : time.delta;
    time.elapsed += time.delta;
    time.realElapsed += realSeconds;
    ++time.frame;
}

} // namespace engine
