#pragma once

#include "engine/core/Fields.h"

namespace engine {

/// Values to pick from. As a field: [min, max], or one value.
template <class T>
struct Range {
    T min{}, max{};

    T at(float fraction) const { return lerpUnclamped(min, max, fraction); }
};

template <class T>
struct Codec<Range<T>> {
    static void read(const Reader& in, Range<T>& range)
    {
        if (in.isArray() && in.size() != 2)
            in.fail("expected [min, max] or one value");
        readValue(in.isArray() ? in.element(0) : in, range.min);
        readValue(in.isArray() ? in.element(1) : in, range.max);
    }
};

/// A number from 0 to 1 that looks random and depends only on the arguments, so that it need not be stored.
inline float scatter(std::uint32_t seed, std::uint32_t purpose)
{
    std::uint32_t bits = seed * 0x9e3779b1u + purpose * 0x85ebca6bu + 0x27d4eb2fu;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

} // namespace engine
