/*
 * Changes values, fades, waits and shakes the camera over time, as routines that mostly step once
 * a frame: add the frame's time, report, wait for the next frame. coProgress drives the lerps and
 * the unscaled wait, coFade the two fades, and the ping-pong routines await their one-way routines
 * in turn. A handle kept in a slot goes through startCoroutine and stopCoroutine, which hold the
 * slot to one routine at a time.
 */
#include "klib/core/motion/CoroutineHelper.h"

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/system/Clock.h"
#include "klib/core/Console.h"

namespace KLib::CoroutineHelper {

namespace {

/// Reports the share of `runTime` that has passed, each frame, ending on 1.
Routine coProgress(float runTime, float (*frameTime)(), std::function<void(float)> report)
{
    // A `runTime` of 0 or less reports nothing and takes no frame. Time is added before the
    // report, so with frames of 0.5 seconds and a `runTime` of 2 the first share is 0.25.
    for (float spent = 0; spent < runTime;) {
        spent += frameTime();
        report(std::min(spent / runTime, 1.f));
        co_await nextFrame();
    }
}

/// One routine with no legs, so that stopping a fade stops its reports.
Routine coFade(float time, bool isRising, AlphaCallback callback)
{
    for (float spent = 0; spent < time;) {
        spent += Time::delta();
        const float share = std::min(spent / time, 1.f);
        invokeIfSet(callback, isRising ? share : 1 - share, false);
        co_await nextFrame();
    }
    // Comes a frame after the last step and marks the end; for a `time` of 0 it is the only
    // report.
    invokeIfSet(callback, isRising ? 1.f : 0.f, true);
}

} // namespace

void startCoroutine(const Ref<Component>& host, RoutineHandle& slot, Routine routine)
{
    // A slot in use keeps its routine, and the new one is not started.
    if (Console::assertThat(host) && !slot)
        slot = host->startRoutine(std::move(routine));
}

void stopCoroutine(const Ref<Component>& host, RoutineHandle& slot)
{
    Console::assertThat(host);
    // The slot is emptied before the stop, which leaves it free for startCoroutine.
    std::exchange(slot, {}).stop();
}

// `v` is in units per second: from 0 to 10 at 4, with frames of 0.5 seconds, it reports 2, 4, 6, 8
// and 10, then 10 once more with true. `v` must be above 0, or a rise never ends.
Routine coValueUp(double curValue, double destValue, float v, ValueCallback callback)
{
    while (curValue < destValue) {
        curValue = std::min(curValue + v * Time::delta(), destValue);
        invokeIfSet(callback, curValue, false);
        co_await nextFrame();
    }
    invokeIfSet(callback, destValue, true);
}

Routine coValueDown(double curValue, double destValue, float v, ValueCallback callback)
{
    while (curValue > destValue) {
        curValue = std::max(curValue - v * Time::delta(), destValue);
        invokeIfSet(callback, curValue, false);
        co_await nextFrame();
    }
    invokeIfSet(callback, destValue, true);
}

Routine coValueChange(double curValue, double destValue, float v, ValueCallback callback)
{
    // Equal values take the downward routine, whose loop is skipped: one report, with true.
    return (destValue > curValue ? coValueUp : coValueDown)(curValue, destValue, v, std::move(callback));
}

Routine coPingPongValue(double curValue, double maxValue, float v, bool isLoop, ValueCallback callback,
                        Action endPingPongCallback)
{
    do {
        // Each leg gets its own copy of the callback and ends with a true, so a round brings two.
        co_await coValueUp(curValue, maxValue, v, callback);
        co_await coValueDown(maxValue, curValue, v, callback);
        invokeIfSet(endPingPongCallback);
        // Legs without length take no time, and would loop for ever within one frame.
        if (isLoop && !(curValue < maxValue))
            co_await nextFrame();
    } while (isLoop);
}

RoutineHandle pingPongValue(Component& host, double curValue, double maxValue, float v, bool isLoop,
                            ValueCallback callback, Action endPingPongCallback)
{
    return host.startRoutine(
        coPingPongValue(curValue, maxValue, v, isLoop, std::move(callback), std::move(endPingPongCallback)));
}

Routine coFadeInAlpha(float fadeInTime, AlphaCallback callback)
{
    // Fading in lowers the alpha from 1 to 0, and fading out raises it.
    return coFade(fadeInTime, false, std::move(callback));
}

Routine coFadeOutAlpha(float fadeOutTime, AlphaCallback callback)
{
    return coFade(fadeOutTime, true, std::move(callback));
}

Routine coPingPongAlpha(float pingPongTime, AlphaCallback callback)
{
    for (;;) {
        co_await coFadeInAlpha(pingPongTime, callback);
        co_await coFadeOutAlpha(pingPongTime, callback);
        // Legs of no time wait for no frame, so without this the endless loop would never give the
        // frame back.
        if (!(pingPongTime > 0))
            co_await nextFrame();
    }
}

RoutineHandle pingPongAlpha(Component& host, float pingPongTime, AlphaCallback callback)
{
    return host.startRoutine(coPingPongAlpha(pingPongTime, std::move(callback)));
}

Routine coLerp(float runTime, int a, int b, bool isScaledDeltaTime, std::function<void(int)> callback)
{
    // A quarter of the way from 0 to 10 gives 2, as the cast cuts 2.5.
    return coProgress(runTime, isScaledDeltaTime ? Time::delta : Time::unscaledDelta, [=](float t) {
        // A float cannot hold every int, so the end is given as it is.
        invokeIfSet(callback, t < 1 ? static_cast<int>(lerpUnclamped<float>(a, b, t)) : b);
    });
}

Routine coLerpVector3(float runTime, Vec3 a, Vec3 b, bool isScaledDeltaTime, std::function<void(Vec3)> callback)
{
    return coProgress(runTime, isScaledDeltaTime ? Time::delta : Time::unscaledDelta,
                      [=](float t) { invokeIfSet(callback, lerpUnclamped(a, b, t)); });
}

Routine coWaitUnscaleDeltaTimeWait(float waitTime)
{
    return coProgress(waitTime, Time::unscaledDelta, [](float) {});
}

Routine coDelayAction(float delay, Action callback, bool ignoreTimeScale)
{
    co_await (ignoreTimeScale ? waitRealSeconds(delay) : waitSeconds(delay));
    invokeIfSet(callback);
}

Routine coCoolTime(std::int64_t coolTime, std::function<void(bool, int)> callback)
{
    int remaining = 0;
    // With 2.5 seconds left it reports 2, 1 and 0, a second apart and each with false, then true
    // after one more second.
    do {
        const TimeSpan left = DateTime(coolTime) - Application::current().clock().deviceNow();
        // Clamped first, since casting a double beyond the range of int is undefined.
        remaining = static_cast<int>(std::clamp<double>(left.totalSeconds(), INT32_MIN, INT32_MAX));
        invokeIfSet(callback, false, remaining);
        co_await waitSeconds(1);
    } while (remaining > 0);
    invokeIfSet(callback, true, 0);
}

Routine coCameraShake(int shakeCount, float shakeWeight, float shakeSpeed, Action callback)
{
    const Ref<Object> camera = Camera::main()->object();
    const Vec3 start = camera->position();
    for (int leg = 0; leg < shakeCount; ++leg) {
        const Vec2 sideways = camera->right() * Random::shared().range(-1.f, 1.f);
        const Vec2 upwards = directionOf(camera->rotation() + 90) * Random::shared().range(-1.f, 1.f);
        const Vec3 offset(lerpUnclamped(sideways, upwards, Random::shared().range(0.f, 1.f)) * shakeWeight, 0);
        const Vec3 from = camera->position();
        // A leg begins where the last one ended, but its time comes from the target's distance to
        // `start`: 0.5 units at speed 10 take 0.05 seconds.
        const float legTime = glm::length(offset) / shakeSpeed;
        for (float spent = 0; spent < legTime;) {
            spent += Time::smoothDelta();
            camera->setPosition(lerpClamped(from, start + offset, spent / legTime));
            co_await nextFrame();
        }
    }
    // The last leg ends away from `start`, so the camera is put back.
    camera->setPosition(start);
    invokeIfSet(callback);
}

} // namespace KLib::CoroutineHelper
