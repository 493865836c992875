/*
 * Makes the device vibrate, either unconditionally or only when the player's setting allows it.
 */
#include "game/shell/helpers/VibrationManager.h"

#include "game/data/user/User.h"
#include "services/Vibrator.h"

void VibrationManager::triggerDefault()
{
    services::vibrator().vibrate();
}

void VibrationManager::triggerVibrate()
{
    if (User::instance().userInfo().isActiveVibration())
        triggerDefault();
}
