#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);
    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle; x and y are its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect around(Vec2 center, Vec2 size) { return between(center - size / 2.f, center + size / 2.f); }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool intersects(const Rect& o) const
    {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    Rect united(const Rect& o) const { return between(glm::min(min(), o.min()), glm::max(max(), o.max())); }
    /// Larger by `by` on every side.
    Rect grown(float by) const { return between(min() - by, max() + by); }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    static Affine from(Vec2 position, float degrees, Vec2 scale);

    Vec2 vector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 point(Vec2 p) const
    {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    /// The smallest rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that flattens the plane has no inverse; it then gives one that sends everything to the origin.
    Affine inverse() const;
    Affine operator*(const Affine& inner) const
    {
        return {vector(inner.xAxis), vector(inner.yAxis), point(inner.origin)};
    }
};

inline float clamp01(float value)
{
    return std::clamp(value, 0.f, 1.f);
}

/// Exactly `a` at 0 and exactly `b` at 1, and beyond them outside that range.
template <class T>
T lerpUnclamped(const T& a, const T& b, float t)
{
    return a * (1 - t) + b * t;
}

template <class T>
T lerpClamped(const T& a, const T& b, float t)
{
    return lerpUnclamped(a, b, clamp01(t));
}

/// Turns from one angle toward another the short way round, in degrees.
float lerpAngle(float from, float to, float t);

/// The direction of `v`; the zero vector has none and stays zero.
template <class Vector>
Vector normalized(const Vector& v)
{
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

/// Degrees anticlockwise from +x.
inline float angleOf(Vec2 v)
{
    return std::atan2(v.y, v.x) * RadToDeg;
}

inline Vec2 directionOf(float degrees)
{
    return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
}

/// One step of a critically damped spring, which reaches `target` in about `smoothTime` and never overshoots.
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

} // namespace engine
