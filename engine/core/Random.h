#pragma once

#include <cstdint>

namespace engine {

/// A seedable random source that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_state(seed) {}

    /// The two sources of the game rules. The application seeds both.
    static Random& shared();
    static Random& system();
    /// For looks only (particles, sway), so that what is drawn never changes what happens.
    static Random& cosmetic();

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int range(int min, int max);
    /// From `min` to `max`, both included.
    float range(float min, float max);
    /// From 0 up to but excluding 1.
    double unit();

private:
    std::uint64_t next();

    std::uint64_t m_state;
};

} // namespace engine
