#pragma once

/// The game's haptic feedback. Only the plain vibration has an effect on this platform.
class VibrationManager {
public:
    static void initialize() {}
    /// Whatever the player's setting.
    static void triggerDefault();
    static void triggerVibrate();

    static void triggerSelection() {}
    static void triggerSuccess() {}
    static void triggerWarning() {}
    static void triggerFailure() {}
    static void triggerLightImpact() {}
    static void triggerMediumImpact() {}
    static void triggerHeavyImpact() {}
};
