/*
 * Writes the game's analytics to a local file. Events, changed user properties and user ids all
 * end in append, which adds the time, moves a full file aside and writes the line, or drops it
 * while collection is off. The dependency check touches no file and takes its result from
 * answerLater.
 */
#include "services/Analytics.h"

#include "engine/app/Application.h"
#include "engine/core/PerRun.h"
#include "engine/system/Clock.h"
#include "services/Conditions.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace services {
namespace {

using Json = nlohmann::ordered_json;

/// Appends one JSON object a line to `analytics.jsonl`. A full file becomes `analytics.jsonl.1`, replacing the last.
class LocalAnalytics final : public Analytics {
public:
    void checkDependencies(std::function<void(Status)> done) override
    {
        answerLater(Request::AnalyticsCheck,
                    [done](bool succeeded) { done(succeeded ? Status::Available : Status::UnavailableOther); });
    }

    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override
    {
        Json line = {{"event", name}};
        // Each value keeps its type, text or number. The "parameters" object comes into being with
        // the first parameter, so an event without any has no such key.
        for (const AnalyticsParameter& parameter : parameters)
            std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
        append(std::move(line));
    }

    void setUserProperty(const std::string& name, const std::string& value) override
    {
        // The game sets the gold bracket anew with every coin.
        if (std::exchange(m_properties[name], value) != value)
            append({{"property", name}, {"value", value}});
    }

    void setUserId(const std::string& id) override { append({{"userId", id}}); }
    void setCollectionEnabled(bool enabled) override { m_isEnabled = enabled; }

private:
    static constexpr std::uintmax_t MaxFileBytes = 256 * 1024;

    /// A line that cannot be written is lost: that must never disturb the game.
    void append(Json line) const
    {
        if (!m_isEnabled)
            return;
        engine::Application& app = engine::Application::current();
        line["time"] = app.clock().now().toString("yyyy-MM-ddTHH:mm:ss");

        const std::string path = app.options().dataDir / "analytics.jsonl";
        std::error_code error;
        // For a file that does not exist yet, file_size returns the largest value and sets error;
        // without the test of error it would pass for full. The check comes before the write, so a
        // file can exceed 262144 bytes by its last line.
        if (std::filesystem::file_size(path, error) >= MaxFileBytes && !error)
            std::filesystem::rename(path, path + ".1", error);
        // Text that is not valid UTF-8 gets replacement characters; the default handler would
        // throw.
        std::ofstream(path, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }

    bool m_isEnabled = true;
    std::map<std::string, std::string> m_properties;
};

} // namespace

Analytics& analytics()
{
    return engine::perRun<LocalAnalytics>();
}

} // namespace services
