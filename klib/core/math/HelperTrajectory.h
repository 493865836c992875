#pragma once

#include "klib/core/Prelude.h"

namespace KLib {

/// Ballistics in the x-y plane under the physics gravity. Angles are degrees above the horizontal. A target that
/// cannot be reached gives not-a-number.
namespace HelperTrajectory {

/// The velocity that lands on the destination when launched towards it at `angle`.
Vec3 GetVelocityWithAngleAndTarget(Vec3 initialPosition, Vec3 destinationPos, float angle);
float GetAngle(float initialVelocity, Vec3 initialPosition, Vec3 targetPosition, bool useHighAngle);

// These take only the speed from the velocity, and the direction from the angle.
float TimeToReachApex(Vec3 initialVelocity, float initialAngle);
float TimeToReachTarget(Vec3 initialVelocity, float launchAngle, float startingYHeight, float targetYHeight);
float GetMaxRange(Vec3 initialVelocity, float initialAngle, float startYPos, float targetYPos);

/// Points at even times, from `startPos` to where the flight is after `totalTime`.
std::vector<Vec3> GetTrajectoryPath(Vec3 initialVelocity, Vec3 startPos, int numOfPoints, float totalTime);

} // namespace HelperTrajectory

} // namespace KLib
