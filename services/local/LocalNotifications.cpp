/*
 * Holds sent notifications in a map and, on the stage's Input phase, passes those that are due to
 * the desktop through notify-send. An entry waits under its id until showDue finds its time has
 * come; it is then shown if its channel allows, and either gets a new time or leaves the map. The
 * ids of shown ones gather in a separate set, from which dismissing merely removes them. The
 * cancel-all functions at the end are built from the id lists and the single-id calls alone, so
 * they need nothing of this class.
 */
#include "services/Notifications.h"

#include "engine/app/Application.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "services/local/Desktop.h"

#include <map>
#include <set>

namespace services {
namespace {

/// Hands each notification to the desktop when its time has come.
class LocalNotifications final : public Notifications, public engine::Tracked {
public:
    LocalNotifications()
    {
        engine::Stage::current().on(engine::Phase::Input).connect(this, [this] { showDue(); });
    }

    void registerChannel(const NotificationChannel& channel) override { m_channels[channel.id] = channel; }
    std::vector<NotificationChannel> channels() const override { return m_channels.values(); }

    int send(const Notification& notification, const std::string& channelId) override
    {
        // Ids start at 1 and rise with each call. The channel is looked up only when the time
        // comes, so one registered after this call still counts.
        m_scheduled[++m_lastId] = {notification, channelId};
        return m_lastId;
    }

    std::vector<int> scheduledIds() const override
    {
        std::vector<int> ids;
        for (const auto& entry : m_scheduled)
            ids.push_back(entry.first);
        return ids;
    }

    std::vector<int> displayedIds() const override { return {m_displayed.begin(), m_displayed.end()}; }
    void cancelScheduled(int id) override { m_scheduled.erase(id); }
    void dismissDisplayed(int id) override { m_displayed.erase(id); }

private:
    struct Scheduled {
        Notification notification;
        std::string channelId;
    };

    void showDue()
    {
        // scheduledIds() returns a copy, which lets the body erase entries while the loop runs.
        for (const int id : scheduledIds()) {
            const engine::DateTime now = engine::Application::current().clock().now();
            auto& [notification, channelId] = m_scheduled.at(id);
            if (notification.fireTime > now)
                continue;

            // An unknown channel or an importance of 0 only suppresses the display; the entry is
            // still rescheduled or erased below.
            if (const NotificationChannel* channel = m_channels.find(channelId); channel && channel->importance > 0) {
                engine::log::info("Notification: " + notification.title + ": " + notification.text);
                // The "--" ends the options, so a title that begins with a dash is still read as
                // text.
                startDesktopProgram({"notify-send", "--", notification.title, notification.text});
                m_displayed.insert(id);
            }
            // The next time counts from now, not from the planned time: an hourly one due at 10:00
            // but first seen at 10:07 shows once and is next due at 11:07. Without an interval the
            // comparison is false and the entry goes.
            if (notification.repeatInterval > engine::TimeSpan())
                notification.fireTime = now + *notification.repeatInterval;
            else
                m_scheduled.erase(id);
        }
    }

    engine::OrderedMap<std::string, NotificationChannel> m_channels;
    std::map<int, Scheduled> m_scheduled;
    std::set<int> m_displayed;
    int m_lastId = 0;
};

} // namespace

void Notifications::cancelAllScheduled()
{
    for (const int id : scheduledIds())
        cancelScheduled(id);
}

void Notifications::dismissAllDisplayed()
{
    for (const int id : displayedIds())
        dismissDisplayed(id);
}

void Notifications::cancelAll()
{
    cancelAllScheduled();
    dismissAllDisplayed();
}

Notifications& notifications()
{
    return engine::perRun<LocalNotifications>();
}

} // namespace services
