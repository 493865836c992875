#pragma once

#include <cstdint>

namespace engine {

/// Frame time, in seconds. Scaled time is the game's: it stands still while the scale is 0.
class Time {
public:
    static constexpr float FixedStep = 0.02f;
    /// The cap on scaled frame time, so that one slow frame cannot throw the world about.
    static constexpr float MaxDelta = 0.1f;

    static float delta();
    static float unscaledDelta();
    /// Scaled frame time, averaged over the last few frames.
    static float smoothDelta();
    /// Scaled and real time since the application started.
    static double elapsed();
    static double realElapsed();
    static std::int64_t frame();

    static float scale();
    /// Takes effect from the next frame.
    static void setScale(float scale);

    /// Begins a frame. For the frame loop.
    static void advance(float realSeconds);
};

} // namespace engine
