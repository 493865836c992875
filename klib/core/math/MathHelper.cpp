/*
 * Measures points and segments, and turns angles into directions. LineIntersection is the involved
 * one: it rests on groundCross, which is 0 for parallel directions, and on rangesOverlap for
 * segments that share a line.
 */
#include "klib/core/math/MathHelper.h"

namespace KLib::MathHelper {

namespace {

float groundCross(Vec3 a, Vec3 b)
{
    return a.x * b.z - a.z * b.x;
}

bool rangesOverlap(float a1, float a2, float b1, float b2)
{
    return std::min(a1, a2) <= std::max(b1, b2) && std::min(b1, b2) <= std::max(a1, a2);
}

} // namespace

float VectorSqrMagnitude(Vec3 a, Vec3 b)
{
    const Vec3 d = a - b;
    return d.z * d.z + d.x * d.x;
}

bool LineIntersection(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2, float& dist, Vec3& intersectPoint)
{
    const Vec3 a = a2 - a1, b = b2 - b1, gap = a1 - b1;
    const float denominator = groundCross(a, b);
    dist = 0;
    // Parallel, or a segment without length. Both axes are tested for overlap, because segments
    // along one axis share a single value on the other.
    if (denominator == 0)
        return groundCross(a, gap) == 0 && groundCross(b, gap) == 0 && rangesOverlap(a1.x, a2.x, b1.x, b2.x) &&
               rangesOverlap(a1.z, a2.z, b1.z, b2.z);

    // Shares of each segment's length. For (0, 0) to (4, 0) and (1, -1) to (1, 1) in x and z,
    // `alongA` is 2 / 8 and `alongB` 4 / 8, so they cross at (1, 0).
    const float alongB = groundCross(a, gap) / denominator;
    const float alongA = groundCross(b, gap) / denominator;
    if (!(alongB > 0 && alongB < 1 && alongA > 0 && alongA < 1))
        return false;
    // The length counts y too, so on a slope this is more than the ground distance.
    dist = alongA * glm::length(a);
    intersectPoint = a1 + a * alongA;
    return true;
}

float absSub(float x1, float z1, float x2, float z2)
{
    return std::abs(x2 - x1) + std::abs(z2 - z1);
}

bool isEqual(float a, float b)
{
    return std::abs(b - a) <= 0.000001f;
}

bool isZero(float v)
{
    return isEqual(v, 0);
}

Vec3 bezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2)
{
    return lerpClamped(lerpClamped(p0, p1, t), lerpClamped(p1, p2, t), t);
}

float getTargetRotation(Vec2 targetDir)
{
    return angleOf(targetDir);
}

bool isIn(Vec3 position, Vec3 center, float radius)
{
    const Vec3 offset = position - center;
    return glm::dot(offset, offset) <= radius * radius;
}

Vec2 radianToVector2(float radian)
{
    return {std::cos(radian), std::sin(radian)};
}

Vec2 degreeToVector2(float degree)
{
    return directionOf(degree);
}

} // namespace KLib::MathHelper
