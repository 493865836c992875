/*
 * Passes the game's notifications on to the platform service. initialize must come first: it
 * registers the channels and raises the flag that every other operation checks. Calls made before
 * that are dropped, not kept for later.
 */
#include "game/shell/notifications/NotificationManager.h"

#include "game/shell/helpers/TimeHelper.h"
#include "services/Notifications.h"

void NotificationManager::initialize(const std::vector<NotificationChannel>& channels)
{
    for (const NotificationChannel& channel : channels) {
        // The style and privacy enums are passed as their numbers, so Popup arrives as 4 and
        // Secret as -1. Changing those values changes what the service receives.
        services::notifications().registerChannel({
            .id = channel.Id,
            .name = channel.Name,
            .description = channel.Description,
            .importance = static_cast<int>(channel.Style),
            .canBypassDoNotDisturb = channel.HighPriority,
            .canShowBadge = channel.ShowsBadge,
            .enableLights = channel.ShowLights,
            .enableVibration = channel.Vibrates,
            .lockScreenVisibility = static_cast<int>(channel.Privacy),
            .vibrationPattern = {channel.VibrationPattern.begin(), channel.VibrationPattern.end()},
        });
    }
    // Must be set before the next call, which would otherwise return without clearing anything.
    m_isInitialized = true;
    cancelAllNotifications();
}

void NotificationManager::sendNotification(const NotificationData& data)
{
    if (!m_isInitialized)
        return;
    // One interval serves twice. With two hours, sent at 10:00, it fires at 12:00, and with repeat
    // set the two hours are also the gap between repeats; without it there is no repeat interval.
    const services::Notification notification{
        .title = data.title,
        .text = data.body,
        .fireTime = TimeHelper::now() + data.interval,
        .repeatInterval = data.repeat ? std::optional(data.interval) : std::nullopt,
        .smallIcon = "icon_small",
        .largeIcon = "icon_large",
    };
    services::notifications().send(notification, data.channelId);
}

void NotificationManager::cancelNotification(int notificationId)
{
    // Concerns a notification still waiting to fire; dismissNotification handles one already on
    // display.
    if (m_isInitialized)
        services::notifications().cancelScheduled(notificationId);
}

void NotificationManager::dismissNotification(int notificationId)
{
    if (m_isInitialized)
        services::notifications().dismissDisplayed(notificationId);
}

void NotificationManager::cancelAllScheduledNotifications()
{
    if (m_isInitialized)
        services::notifications().cancelAllScheduled();
}

void NotificationManager::dismissAllDisplayedNotifications()
{
    if (m_isInitialized)
        services::notifications().dismissAllDisplayed();
}

void NotificationManager::cancelAllNotifications()
{
    if (m_isInitialized)
        services::notifications().cancelAll();
}
