#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace services {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Where the game reports what players do. The local one writes JSON lines to `<data dir>/analytics.jsonl`.
class Analytics {
public:
    enum class Status { Available, UnavailableOther };

    static constexpr const char* SignUpMethodProperty = "sign_up_method";

    virtual ~Analytics() = default;

    /// Answers once, in a later frame.
    virtual void checkDependencies(std::function<void(Status)> done) = 0;
    virtual void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void setCollectionEnabled(bool enabled) = 0;
};

inline const char* nameOf(Analytics::Status status)
{
    return status == Analytics::Status::Available ? "Available" : "UnavailableOther";
}

Analytics& analytics();

} // namespace services
