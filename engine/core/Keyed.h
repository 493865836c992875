#pragma once

#include "engine/core/Math.h"

#include <utility>
#include <vector>

namespace engine {

/// A value given at some positions, straight between them and level beyond the first and the last.
template <class T>
struct Keyed {
    std::vector<std::pair<float, T>> keys;

    T evaluate(float at) const
    {
        if (keys.empty())
            return T{};
        if (at <= keys.front().first)
            return keys.front().second;
        for (size_t i = 1; i < keys.size(); ++i) {
            const auto& [start, from] = keys[i - 1];
            const auto& [end, to] = keys[i];
            if (at < end)
                return lerpUnclamped(from, to, (at - start) / (end - start));
        }
        return keys.back().second;
    }
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

} // namespace engine
