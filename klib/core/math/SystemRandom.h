#pragma once

namespace KLib {

/// The random source of the game's rules. Ranges exclude `max`; `min` equal to `max` gives that value, and `min` above
/// `max` throws.
namespace SystemRandom {

int range(int min, int max);
int range(int max);
/// In steps of one millionth.
float range(float min, float max);
int value();

} // namespace SystemRandom

} // namespace KLib
