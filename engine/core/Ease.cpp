/*
 * Bends a progress between 0 and 1 along a chosen curve, and finds a curve by the name it has in
 * content.
 */
#include "engine/core/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

float inBack(float t)
{
    constexpr float overshoot = 1.70158f;
    // Negative until t passes 1.70158 / 2.70158, about 0.63: at 0.5 it gives about -0.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three ever smaller hops, each a parabola.
float outBounce(float t)
{
    const float x = t * 2.75f;
    const auto hop = [x](float peakAt, float peak) { return (x - peakAt) * (x - peakAt) + peak; };
    // Neighbouring parabolas meet at 1, so the value does not jump. At t = 0.5, x is 1.375 and the
    // second one gives 0.015625 + 0.75 = 0.765625.
    return x < 1 ? hop(0, 0) : x < 2 ? hop(1.5f, 0.75f) : x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

} // namespace

float applyEase(Ease ease, float t)
{
    // Settles the ends before any formula: `OutElastic` would give about 1.0005 at 1, and `Step`
    // gets its 1 only from here.
    if (t <= 0 || t >= 1)
        return clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::OutQuart: return 1 - rest * rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1 - inBack(rest);
    case Ease::OutBounce: return outBounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
    case Ease::Step: return 0;
    }
    return t;
}

std::optional<Ease> parseEase(std::string_view name)
{
    // In the order of the enumerators, because the index found is cast to `Ease`: "outBack" is at
    // 8.
    static constexpr std::string_view names[] = {"linear",   "inQuad",    "outQuad",    "inOutQuad",
                                                 "outCubic", "outQuart",  "inOutSine",  "inBack",
                                                 "outBack",  "outBounce", "outElastic", "step"};
    const auto found = std::ranges::find(names, name);
    return found == std::end(names) ? std::nullopt : std::optional(static_cast<Ease>(found - names));
}

} // namespace engine
