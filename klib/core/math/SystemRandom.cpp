#include "klib/core/math/SystemRandom.h"

#include "engine/core/Random.h"

#include <cmath>
#include <stdexcept>

namespace KLib::SystemRandom {

namespace {

std::int64_t draw(std::int64_t min, std::int64_t max)
{
    if (min > max)
        throw std::invalid_argument("The minimum of a random range is above its maximum");
    return min + static_cast<std::int64_t>(engine::Random::system().unit() * static_cast<double>(max - min));
}

} // namespace

int range(int min, int max)
{
    return static_cast<int>(draw(min, max));
}

int range(int max)
{
    return range(0, max);
}

float range(float min, float max)
{
    constexpr float Steps = 1e6f;
    const std::int64_t step = draw(static_cast<std::int64_t>(min * Steps), static_cast<std::int64_t>(max * Steps));
    // Where a float is coarser than a millionth, the last steps would round up to the maximum.
    const float value = static_cast<float>(step) / Steps;
    return value < max ? value : std::nextafter(max, min);
}

int value()
{
    return range(INT32_MAX);
}

} // namespace KLib::SystemRandom
