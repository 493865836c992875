#pragma once

#include <cstdint>
#include <vector>

namespace services {

/// The device's vibration motor. A desktop has none, so the local one writes a trace line for each call.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// The device's plain buzz.
    virtual void vibrate() = 0;
    virtual void vibrate(std::int64_t milliseconds) = 0;
    /// Off and on times in turn, repeated from the index `repeat` (-1: played once).
    virtual void vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void cancel() = 0;
};

Vibrator& vibrator();

} // namespace services
