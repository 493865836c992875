#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Object;

namespace detail {
struct TweenState;
}

/// A handle on a running change of a value. A tween belongs to a target: it runs on while the target is inactive
/// and dies with it. It ends exactly on its end value, and a killed tween fires no callback. Set it up by chaining:
///
///     tweenScale(object(), Vec2(1.2f), 0.3f).ease(Ease::OutBack).unscaled().onComplete([this] { close(); });
///
/// A callback may capture `this` when `this` is the target or lives at least as long. Every operation is harmless on
/// an empty or finished handle.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : m_state(std::move(state)) {}

    /// The default is OutQuad.
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// Plays `count` times from the start.
    Tween repeat(int count = Forever) const;
    /// Plays `legs` times, every second time backwards.
    Tween yoyo(int legs = Forever) const;
    Tween unscaled(bool isUnscaled = true) const;
    /// Runs once, after the delay.
    Tween onStart(Action callback) const;
    Tween onUpdate(Action callback) const;
    Tween onComplete(Action callback) const;

    bool isActive() const;
    void pause() const;
    void resume() const;
    void restart() const;
    void kill() const;
    /// Jumps to the end and fires the completion callback.
    void complete() const;

private:
    std::weak_ptr<detail::TweenState> m_state;
};

/// Calls `apply` each frame with the eased progress, which ends on exactly 1.
Tween tween(Ref<Tracked> target, float duration, std::function<void(float progress)> apply);

template <class T, class Set>
Tween tweenValue(Ref<Tracked> target, T from, T to, float duration, Set set)
{
    return tween(std::move(target), duration, [=](float t) { set(lerpUnclamped(from, to, t)); });
}

/// Like tweenValue, from whatever `get` gives once the delay is over.
template <class T, class Get, class Set>
Tween tweenTo(Ref<Tracked> target, Get get, T to, float duration, Set set)
{
    return tween(std::move(target), duration, [=, from = std::optional<T>()](float t) mutable {
        if (!from)
            from = get();
        set(lerpUnclamped(*from, to, t));
    });
}

// Tweens of an object's placement; the object is their target.
Tween tweenMove(Object& object, Vec3 to, float duration);
Tween tweenLocalMove(Object& object, Vec3 to, float duration);
Tween tweenLocalMoveX(Object& object, float to, float duration);
Tween tweenLocalMoveY(Object& object, float to, float duration);
Tween tweenScale(Object& object, Vec2 to, float duration);
Tween tweenRotation(Object& object, float localDegrees, float duration);
/// From the object's position through the world `points` at an even pace, on a smooth curve or straight lines.
Tween tweenPath(Object& object, std::vector<Vec3> points, float duration, bool smooth = true);

void killTweens(const Ref<Tracked>& target);
void completeTweens(const Ref<Tracked>& target);
bool isTweening(const Ref<Tracked>& target);

} // namespace engine
