/*
 * Parses hex colours, builds and inverts plane transforms, and eases angles and positions over
 * time. The functions keep no state of their own; smoothDamp's caller holds the velocity between
 * steps.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character was not a hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits gain an opaque alpha: "#ff8000" becomes 0xff8000ff, giving r 1, g 128/255, b 0, a
    // 1.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Affine Affine::from(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 x = directionOf(degrees);
    return {x * scale.x, Vec2(-x.y, x.x) * scale.y, position};
}

Rect Affine::bounds(const Rect& rect) const
{
    // Absolute axes add up each side's reach: a unit square turned 45 degrees gets about 1.41 each
    // way.
    return Rect::around(point(rect.center()), glm::abs(xAxis) * rect.width + glm::abs(yAxis) * rect.height);
}

Affine Affine::inverse() const
{
    const float d = determinant();
    if (std::abs(d) < 1e-20f)
        return {Vec2(0), Vec2(0), Vec2(0)};
    Affine result{Vec2(yAxis.y, -xAxis.y) / d, Vec2(-yAxis.x, xAxis.x) / d, Vec2(0)};
    // Uses the inverted axes, so they must be set first.
    result.origin = -result.vector(origin);
    return result;
}

float lerpAngle(float from, float to, float t)
{
    // From 350 to 10 the remainder is 20, so halfway gives 360; the result is not wrapped.
    return from + std::remainder(to - from, 360.f) * clamp01(t);
}

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime)
{
    if (deltaTime <= 0)
        return current;
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec2 offset = current - target;
    // Exact solution for the step, not an approximation, so long frames stay stable.
    const Vec2 drift = (velocity + offset * stiffness) * deltaTime;
    const Vec2 nextOffset = (offset + drift) * decay;
    velocity = (velocity - drift * stiffness) * decay;
    // A negative dot product means the step crossed the target, so it stops there.
    if (glm::dot(offset, nextOffset) >= 0)
        return target + nextOffset;
    velocity = Vec2(0);
    return target;
}

} // namespace engine
