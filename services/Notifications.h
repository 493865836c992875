#pragma once

#include "engine/system/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// 0 none (never shown), 2 low, 3 default, 4 high.
    int importance = 3;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    /// -1 secret, 0 private, 1 public.
    int lockScreenVisibility = 1;
    std::vector<std::int64_t> vibrationPattern = {};
};

struct Notification {
    std::string title;
    std::string text;
    /// On the tamper-resistant clock.
    engine::DateTime fireTime;
    std::optional<engine::TimeSpan> repeatInterval = {};
    std::string smallIcon = {};
    std::string largeIcon = {};
};

/// Reminders that appear at a set time. The local one shows them on the desktop for as long as the game runs.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual std::vector<NotificationChannel> channels() const = 0;

    /// Returns the notification's id.
    virtual int send(const Notification& notification, const std::string& channelId) = 0;
    virtual std::vector<int> scheduledIds() const = 0;
    virtual std::vector<int> displayedIds() const = 0;
    virtual void cancelScheduled(int id) = 0;
    virtual void dismissDisplayed(int id) = 0;

    void cancelAllScheduled();
    void dismissAllDisplayed();
    void cancelAll();
};

Notifications& notifications();

} // namespace services
