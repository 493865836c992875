/*
 * Drives animations by calling each tween's `apply` with eased progress once a frame. The per-run
 * list owns the states, while Tween handles hold weak pointers, so using a handle after its state
 * is dropped has no effect. `target` doubles as the sign of life: clearing it ends a tween at
 * once, and runTweens() removes the entry after its pass. Callbacks may therefore start, kill or
 * complete tweens while the list is being walked.
 */
#include "engine/scene/Tween.h"

#include "engine/core/Keyed.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/TweenRunner.h"

namespace engine {

struct detail::TweenState {
    /// Null once the tween has ended or been killed.
    Ref<Tracked> target;
    std::function<void(float)> apply;
    Action onStart, onUpdate, onComplete;
    float duration = 0, delay = 0;
    // A double, so that summing many small frame times loses little precision.
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    int legs = 1;
    bool yoyo = false, unscaled = false, paused = false, started = false;

    void advance(float seconds)
    {
        // Frame times are floats: without the slack, a tween could fall just short of its end and cost a frame.
        constexpr double slack = 1e-5;
        elapsed += seconds;
        // Negative while the delay lasts; onStart and the first `apply` wait until it is over.
        const double time = elapsed - delay;
        if (time < 0 || !begin())
            return;
        // A duration of zero or less finishes at once, even when repeating forever, which also
        // keeps the divisions below from dividing by zero.
        if (duration <= 0 || (legs != Tween::Forever && time + slack >= double{duration} * legs))
            return finish();
        // With a duration of 2 and a time of 2.5, leg is 1 and progress 0.25. A yoyo runs odd legs
        // backwards, so 0.75 is eased instead.
        const double leg = std::floor(time / duration);
        const auto progress = static_cast<float>(time / duration - leg);
        apply(applyEase(ease, yoyo && std::fmod(leg, 2) == 1 ? 1 - progress : progress));
        // `apply` may itself have killed the tween or destroyed the target.
        if (target)
            invokeIfSet(onUpdate);
    }

    /// False when the start callback has killed the tween.
    bool begin()
    {
        if (!std::exchange(started, true))
            invokeIfSet(onStart);
        return static_cast<bool>(target);
    }

    void finish()
    {
        // Ended before any callback runs, so that one which kills this target's tweens cannot cancel the completion.
        const Ref<Tracked> owner = std::exchange(target, nullptr);
        // Sets the exact end value, without easing: a yoyo of 2 legs goes there and back and ends
        // at 0, one of 3 legs ends at 1.
        apply(yoyo && legs % 2 == 0 ? 0.f : 1.f);
        // `target` is already null here, so `owner` tells whether the object still exists; it is
        // asked again after onUpdate, which may have destroyed it.
        if (owner)
            invokeIfSet(onUpdate);
        if (owner)
            invokeIfSet(onComplete);
    }

    void complete()
    {
        // Also works during the delay or a pause. begin() makes sure that onStart has come before
        // onComplete.
        if (target && begin())
            finish();
    }
};

namespace {

using detail::TweenState;

struct Tweens {
    std::vector<std::shared_ptr<TweenState>> running;
};

std::vector<std::shared_ptr<TweenState>>& running()
{
    return perRun<Tweens>().running;
}

// Does nothing if the state is gone, and returns the handle so that calls can be chained. T is
// deduced from both the member and the value, so their types have to match exactly: `elapsed`
// needs 0.0, not 0.
template <class T>
Tween set(const std::weak_ptr<TweenState>& handle, T TweenState::*member, T value)
{
    if (const auto state = handle.lock())
        (*state).*member = std::move(value);
    return Tween(handle);
}

/// Subdivides a path into a curve through its points (Catmull-Rom).
std::vector<Vec3> smoothed(const std::vector<Vec3>& points)
{
    constexpr int steps = 12;
    std::vector<Vec3> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The end points stand in for the neighbours that the first and last segments lack.
        const Vec3 a = points[i > 0 ? i - 1 : 0], b = points[i], c = points[i + 1];
        const Vec3 d = points[std::min(i + 2, points.size() - 1)];
        for (int step = 0; step < steps; ++step) {
            // t runs from 0 to 11/12, because t = 1 is the first point of the next segment. Three
            // points thus give 2 * 12 samples, plus the last point added after the loop.
            const float t = static_cast<float>(step) / steps;
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    // Needs at least one point; tweenPath() sees to that by inserting the object's position.
    curve.push_back(points.back());
    return curve;
}

} // namespace

void detail::runTweens()
{
    auto& tweens = running();
    // Callbacks may append tweens and reallocate the list. The index and the reference to the
    // separately allocated state survive that, and the fixed count leaves new tweens to the next
    // frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        const float seconds = tween.unscaled ? Time::unscaledDelta() : Time::delta();
        // A delta of zero, as with time stopped, leaves scaled tweens where they are while
        // unscaled ones go on.
        if (!tween.target || tween.paused || seconds <= 0)
            continue;
        try {
            tween.advance(seconds);
        } catch (...) {
            log::currentException();
            // A tween that throws is ended, so it does not fail again each frame; the others
            // continue.
            tween.target = nullptr;
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->target; });
}

Tween Tween::ease(Ease ease) const
{
    return set(m_state, &TweenState::ease, ease);
}

Tween Tween::delay(float seconds) const
{
    return set(m_state, &TweenState::delay, seconds);
}

Tween Tween::repeat(int count) const
{
    return set(m_state, &TweenState::legs, count);
}

Tween Tween::yoyo(int legs) const
{
    // Each direction counts as a leg, so 2 means once there and back.
    return set(m_state, &TweenState::yoyo, true).repeat(legs);
}

Tween Tween::unscaled(bool isUnscaled) const
{
    return set(m_state, &TweenState::unscaled, isUnscaled);
}

// Setting a callback again replaces the earlier one, here and in the two setters below.
Tween Tween::onStart(Action callback) const
{
    return set(m_state, &TweenState::onStart, std::move(callback));
}

Tween Tween::onUpdate(Action callback) const
{
    return set(m_state, &TweenState::onUpdate, std::move(callback));
}

Tween Tween::onComplete(Action callback) const
{
    return set(m_state, &TweenState::onComplete, std::move(callback));
}

bool Tween::isActive() const
{
    const auto state = m_state.lock();
    // Paused and delayed tweens count as active; one that has ended does not, even before its
    // state is removed.
    return state && state->target;
}

void Tween::pause() const
{
    set(m_state, &TweenState::paused, true);
}

void Tween::resume() const
{
    set(m_state, &TweenState::paused, false);
}

// The delay runs again, but onStart does not, since `started` stays set.
void Tween::restart() const
{
    set(m_state, &TweenState::elapsed, 0.0).resume();
}

// The value stays where the last `apply` left it, and onComplete is not called.
void Tween::kill() const
{
    set(m_state, &TweenState::target, {});
}

void Tween::complete() const
{
    if (const auto state = m_state.lock())
        state->complete();
}

Tween tween(Ref<Tracked> target, float duration, std::function<void(float)> apply)
{
    const auto state = std::make_shared<TweenState>();
    state->target = std::move(target);
    state->duration = duration;
    state->apply = std::move(apply);
    // `apply` is first called by a later runTweens(), so settings chained onto the returned handle
    // take effect before that.
    running().push_back(state);
    return Tween(state);
}

// The lambdas here and in the functions below hold a plain reference to the object. Passing it as
// the target as well is what protects them: once it is destroyed, the tween no longer calls
// `apply`.
Tween tweenMove(Object& object, Vec3 to, float duration)
{
    return tweenTo(
        object, [&object] { return object.position(); }, to, duration, [&object](Vec3 p) { object.setPosition(p); });
}

Tween tweenLocalMove(Object& object, Vec3 to, float duration)
{
    return tweenTo(
        object, [&object] { return object.localPosition(); }, to, duration,
        [&object](Vec3 p) { object.setLocalPosition(p); });
}

Tween tweenLocalMoveX(Object& object, float to, float duration)
{
    // The other coordinate is read afresh at each step, so an X and a Y tween can run on one
    // object together.
    return tweenTo(
        object, [&object] { return object.localPosition().x; }, to, duration,
        [&object](float x) { object.setLocalPosition(Vec2(x, object.localPosition().y)); });
}

Tween tweenLocalMoveY(Object& object, float to, float duration)
{
    return tweenTo(
        object, [&object] { return object.localPosition().y; }, to, duration,
        [&object](float y) { object.setLocalPosition(Vec2(object.localPosition().x, y)); });
}

Tween tweenScale(Object& object, Vec2 to, float duration)
{
    return tweenTo(
        object, [&object] { return object.localScale(); }, to, duration,
        [&object](Vec2 s) { object.setLocalScale(s); });
}

Tween tweenRotation(Object& object, float localDegrees, float duration)
{
    return tweenTo(
        object, [&object] { return object.localRotation(); }, localDegrees, duration,
        [&object](float degrees) { object.setLocalRotation(degrees); });
}

Tween tweenPath(Object& object, std::vector<Vec3> points, float duration, bool smooth)
{
    points.insert(points.begin(), object.position());
    if (smooth)
        points = smoothed(points);
    Keyed<Vec3> path;
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // Keys are distances along the path, so speed does not depend on how the points are
        // spaced: legs of 3 and 1 give keys 0, 3 and 4, and t = 0.5 looks up distance 2.
        length += i > 0 ? glm::distance(points[i - 1], points[i]) : 0;
        path.keys.emplace_back(length, points[i]);
    }
    return tween(object, duration, [&object, path, length](float t) { object.setPosition(path.evaluate(t * length)); });
}

void killTweens(const Ref<Tracked>& target)
{
    for (const auto& tween : running())
        if (tween->target == target)
            tween->target = nullptr;
}

void completeTweens(const Ref<Tracked>& target)
{
    // Walks a copy, since completion callbacks may start tweens and so reallocate the original.
    for (const auto& tween : std::vector(running()))
        if (tween->target == target)
            tween->complete();
}

bool isTweening(const Ref<Tracked>& target)
{
    // The null check is needed because ended tweens stay listed with a null target until the next
    // sweep and would match an empty reference.
    return target && std::ranges::any_of(running(), [&](const auto& tween) { return tween->target == target; });
}

} // namespace engine
