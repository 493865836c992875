/*
 * Solves the flight of a projectile by formula, apart from GetTrajectoryPath, which samples
 * positions over time. The solvers take gravity as a positive strength pulling straight down,
 * while the path uses its signed y. GetMaxRange multiplies the horizontal speed by the time from
 * TimeToReachTarget.
 */
#include "klib/core/math/HelperTrajectory.h"

#include "engine/physics/Physics.h"

namespace KLib::HelperTrajectory {

namespace {

float gravity()
{
    return glm::length(Physics::gravity());
}

/// The horizontal and the upward speed.
Vec2 launchSpeeds(Vec3 velocity, float angle)
{
    return directionOf(angle) * glm::length(velocity);
}

} // namespace

Vec3 GetVelocityWithAngleAndTarget(Vec3 initialPosition, Vec3 destinationPos, float angle)
{
    const Vec2 offset = destinationPos - initialPosition;
    const float d = std::abs(offset.x);
    const float slope = std::tan(angle * DegToRad);
    // Solves height = d * slope - g * d * d * (1 + slope * slope) / (2 * speed * speed) for the
    // speed. With gravity 10, d 10, 45 degrees and level ground it is sqrt(1000 / 10) = 10. A
    // target above the launch line makes the divisor negative.
    const float speed = std::sqrt(d * d * (gravity() * 0.5f) * (1 + slope * slope) / (d * slope - offset.y));
    // A target to the left mirrors the angle: 45 becomes 135.
    return {directionOf(offset.x < 0 ? 180 - angle : angle) * speed, 0};
}

float GetAngle(float initialVelocity, Vec3 initialPosition, Vec3 targetPosition, bool useHighAngle)
{
    const Vec2 offset = targetPosition - initialPosition;
    const float d = std::abs(offset.x);
    const float g = gravity();
    const float squared = initialVelocity * initialVelocity;
    // Negative under the root when the speed is too low for the target; at 0 the high and the low
    // angle are the same.
    const float root = std::sqrt(squared * squared - g * (d * d * g + squared * 2 * offset.y));
    return std::atan2(useHighAngle ? squared + root : squared - root, d * g) * RadToDeg;
}

float TimeToReachApex(Vec3 initialVelocity, float initialAngle)
{
    return launchSpeeds(initialVelocity, initialAngle).y / gravity();
}

float TimeToReachTarget(Vec3 initialVelocity, float launchAngle, float startingYHeight, float targetYHeight)
{
    const float vy = launchSpeeds(initialVelocity, launchAngle).y;
    // The later root, on the way down: an upward speed of 10 from height 15 to 0 under gravity 10
    // takes (10 + 20) / 10 = 3 seconds.
    return (vy + std::sqrt((startingYHeight - targetYHeight) * gravity() * 2 + vy * vy)) / gravity();
}

float GetMaxRange(Vec3 initialVelocity, float initialAngle, float startYPos, float targetYPos)
{
    return launchSpeeds(initialVelocity, initialAngle).x *
           TimeToReachTarget(initialVelocity, initialAngle, startYPos, targetYPos);
}

std::vector<Vec3> GetTrajectoryPath(Vec3 initialVelocity, Vec3 startPos, int numOfPoints, float totalTime)
{
    std::vector<Vec3> points;
    for (int i = 0; i < numOfPoints; ++i) {
        // The first point is set apart, as a single point would divide 0 by 0.
        const float time = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(numOfPoints - 1) * totalTime;
        const Vec3 fall(0, time * time * (Physics::gravity().y * 0.5f), 0);
        points.push_back(startPos + (fall + initialVelocity * time));
    }
    return points;
}

} // namespace KLib::HelperTrajectory
