/*
 * Keeps three generators for the length of a run and turns 64-bit steps into bounded numbers; each
 * draw takes one step, save an empty int range, which takes none.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

#include <algorithm>

namespace engine {
namespace {

struct Sources {
    Random shared{1}, system{2}, cosmetic{3};
};

} // namespace

Random& Random::shared()
{
    return perRun<Sources>().shared;
}

Random& Random::system()
{
    return perRun<Sources>().system;
}

Random& Random::cosmetic()
{
    return perRun<Sources>().cosmetic;
}

// SplitMix64. The standard library's distributions differ between implementations, and a seed must replay anywhere.
std::uint64_t Random::next()
{
    std::uint64_t z = m_state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int Random::range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, since from -2000000000 to 2000000000 the span of 4000000000 would overflow an
    // int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

float Random::range(float min, float max)
{
    // 24 bits give 0 to 16777215, so the largest draw divides to exactly 1 and reaches `max`.
    constexpr double steps = (1 << 24) - 1;
    return static_cast<float>(min + (double{max} - min) * (static_cast<double>(next() >> 40) / steps));
}

double Random::unit()
{
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

} // namespace engine
