#pragma once

#include "engine/system/DateTime.h"
#include "game/Prelude.h"
#include "klib/core/object/Singleton.h"

/// A kind of notification, which the player can tune in the system's settings.
struct NotificationChannel {
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern = {};
};

struct NotificationData {
    std::string title;
    std::string body;
    /// The delay until it fires, and between its repeats.
    TimeSpan interval;
    bool repeat = false;
    std::string channelId;
};

/// The game's side of the notification service. Until it is initialised every operation does nothing.
class NotificationManager : public KLib::MonoSingleton<NotificationManager> {
public:
    static constexpr const char* defaultChannel = "channel_01";

    /// Registers the channels and clears every notification.
    void initialize(const std::vector<NotificationChannel>& channels);

    void sendNotification(const NotificationData& data);
    void cancelNotification(int notificationId);
    void dismissNotification(int notificationId);
    void cancelAllScheduledNotifications();
    void dismissAllDisplayedNotifications();
    void cancelAllNotifications();

private:
    bool m_isInitialized = false;
};

/// The game's reminders. They are switched off: the game only ever clears notifications.
class NotificationHelper {
public:
    static void cancelAllNotify() { NotificationManager::instance().cancelAllNotifications(); }
    static void sendDailyReserveNotify(DateTime /*endTime*/) {}
    static void sendAquariumGoldNotify(DateTime /*endTime*/) {}
    static void sendOpenEventMapNotify(DateTime /*openTime*/) {}
};
