#pragma once

#include "klib/core/Prelude.h"

namespace KLib {

/// Small geometry. The "ground plane" is x and z, with y as the height.
namespace MathHelper {

inline constexpr float PI = 3.1415927f;
inline constexpr float HalfPI = 1.5707964f;

/// On the ground plane.
float VectorSqrMagnitude(Vec3 a, Vec3 b = Vec3(0));
/// Whether the segments cross on the ground plane, their ends excluded; `dist` is then how far from `a1` they do.
/// Segments that lie along one another meet at no one point: `dist` is 0 and `intersectPoint` is left alone.
bool LineIntersection(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2, float& dist, Vec3& intersectPoint);
float absSub(float x1, float z1, float x2, float z2);

/// To within a millionth.
bool isEqual(float a, float b);
bool isZero(float v);
inline constexpr auto& equal = isEqual;
inline constexpr auto& zero = isZero;

/// The quadratic curve, with `t` clamped to 0..1.
Vec3 bezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2);
/// The rotation in degrees that turns +x towards `targetDir`.
float getTargetRotation(Vec2 targetDir);
/// Within the sphere or on it: z counts.
bool isIn(Vec3 position, Vec3 center, float radius);
Vec2 radianToVector2(float radian);
Vec2 degreeToVector2(float degree);

} // namespace MathHelper

struct Int2 {
    int multi() const { return x * y; }
    int sum() const { return x + y; }
    int sub() const { return x - y; }

    int x = 0, y = 0;
};

} // namespace KLib
