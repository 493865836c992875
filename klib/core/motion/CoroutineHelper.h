#pragma once

#include "klib/core/Prelude.h"

#include <cstdint>

namespace KLib {

/// Ready-made routines, in scaled time unless they say otherwise. Every callback may be empty. Those made of legs run
/// each leg as a routine of its own, so stopping the whole lets the current leg finish.
namespace CoroutineHelper {

using ValueCallback = std::function<void(double value, bool isEnd)>;
using AlphaCallback = std::function<void(float alpha, bool isEnd)>;

/// Starts the routine only when the slot is empty. A routine that ends by itself does not empty its slot.
void startCoroutine(const Ref<Component>& host, RoutineHandle& slot, Routine routine);
/// Stops the slot's routine and empties the slot.
void stopCoroutine(const Ref<Component>& host, RoutineHandle& slot);

// Ramps at `v` a second. Each frame reports (value, false); the frame after the arrival reports (destValue, true).
Routine coValueUp(double curValue, double destValue, float v, ValueCallback callback);
Routine coValueDown(double curValue, double destValue, float v, ValueCallback callback);
Routine coValueChange(double curValue, double destValue, float v, ValueCallback callback);
/// Up to `maxValue` and back; `endPingPongCallback` follows each way back.
Routine coPingPongValue(double curValue, double maxValue, float v, bool isLoop, ValueCallback callback,
                        Action endPingPongCallback = {});
RoutineHandle pingPongValue(Component& host, double curValue, double maxValue, float v, bool isLoop,
                            ValueCallback callback, Action endPingPongCallback = {});

/// The alpha of a cover that reveals the picture: it falls from 1 to 0.
Routine coFadeInAlpha(float fadeInTime, AlphaCallback callback);
/// The alpha of a cover that hides the picture: it rises from 0 to 1.
Routine coFadeOutAlpha(float fadeOutTime, AlphaCallback callback);
/// From 1 to 0 and back, for ever.
Routine coPingPongAlpha(float pingPongTime, AlphaCallback callback);
RoutineHandle pingPongAlpha(Component& host, float pingPongTime, AlphaCallback callback);

/// Reports nothing when `runTime` is 0 or less.
Routine coLerp(float runTime, int a, int b, bool isScaledDeltaTime, std::function<void(int)> callback);
Routine coLerpVector3(float runTime, Vec3 a, Vec3 b, bool isScaledDeltaTime, std::function<void(Vec3)> callback);

Routine coWaitUnscaleDeltaTimeWait(float waitTime);
Routine coDelayAction(float delay, Action callback, bool ignoreTimeScale = false);
/// Reports once a second the whole seconds that the device's clock has left until the moment `coolTime`, in ticks.
Routine coCoolTime(std::int64_t coolTime, std::function<void(bool isEnd, int seconds)> callback);
/// Jolts the main camera `shakeCount` times and puts it back.
Routine coCameraShake(int shakeCount, float shakeWeight, float shakeSpeed, Action callback);

} // namespace CoroutineHelper

} // namespace KLib
