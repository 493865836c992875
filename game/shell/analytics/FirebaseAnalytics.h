#pragma once

#include "game/Prelude.h"
#include "game/shell/analytics/AnalyticsNames.h"
#include "services/Analytics.h"

/// The game's side of the analytics service. What is sent before it is initialised is dropped.
class FirebaseAnalytics {
public:
    /// Calls back in a later frame, whatever the service's answer.
    static void initialize(Action callback = {});
    static bool initialized();
    /// Initialises at once, and names the player.
    static void initializeFirebase();

    static void logEvent(const std::string& name, const std::vector<services::AnalyticsParameter>& parameters = {});
    static void logEvent(const std::string& name, std::string parameterName,
                         decltype(services::AnalyticsParameter::value) value);
    /// A rewarded ad was watched to its end; `reward` is an eAnalyticsParameterValue.
    static void logAdsReward(const char* reward);

    // These send the bucket that the number falls in.
    static void setUserPropertyGold(std::int64_t gold);
    static void setUserPropertyCaughtFish(std::int64_t count);
    static void setUserPropertyUpgrade(const std::string& name, int level);
};
