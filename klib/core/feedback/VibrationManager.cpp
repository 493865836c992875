/*
 * Sends vibration requests to the device service through an object chosen per platform. initialize
 * makes that object, and the manager's vibrate forwards to it only while isEnable() holds. The
 * Android class passes durations and patterns on; the iOS one reduces both to the service's plain
 * vibrate call.
 */
#include "klib/core/feedback/VibrationManager.h"

#include "klib/core/Console.h"
#include "services/Vibrator.h"

namespace KLib {

void VibrationAndroid::vibrate(std::int64_t duration)
{
    services::vibrator().vibrate(duration);
}

void VibrationAndroid::vibrate(const std::vector<std::int64_t>& pattern, int repeat)
{
    services::vibrator().vibrate(pattern, repeat);
}

void VibrationAndroid::cancel()
{
    services::vibrator().cancel();
}

void VibrationIos::vibrate(std::int64_t)
{
    services::vibrator().vibrate();
}

// The pattern and the repeat count are dropped, so a long pattern gives the same single call as a
// short duration.
void VibrationIos::vibrate(const std::vector<std::int64_t>&, int)
{
    services::vibrator().vibrate();
}

void VibrationManagerBase::initialize(ePlatform platform)
{
    switch (platform) {
    case ePlatform::Android: m_vibration = createAndroid(); break;
    case ePlatform::Ios: m_vibration = createIos(); break;
    case ePlatform::Other: m_vibration = std::make_unique<Vibration>(); break;
    }
}

void VibrationManagerBase::vibrate(std::int64_t duration)
{
    Console::assertThat(duration > 0, "invalid vibrate duration {0}", duration);
    if (isEnable())
        m_vibration->vibrate(duration);
}

std::int64_t VibrationManagerBase::getIntensityDuration(eIntensity intensity) const
{
    switch (intensity) {
    case eIntensity::High: return 150;
    case eIntensity::Mid: return 80;
    case eIntensity::Low: return 20;
    }
    // Reached only by a value outside the three names, such as one cast from an int. The 0
    // returned would fail the duration check in vibrate.
    Console::error("Invalid vibration intensity {0}", intensity);
    return 0;
}

} // namespace KLib
