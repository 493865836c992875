/*
 * Sends events and user properties to the analytics service once a shared flag says that it is
 * ready. Both initialize and initializeFirebase set that flag, and whatever is logged before then
 * is dropped, not queued. Numbers such as gold or levels are sent as the label of a range, found
 * in a sorted table.
 */
#include "game/shell/analytics/FirebaseAnalytics.h"

#include "engine/core/PerRun.h"

namespace {

struct State {
    bool initialized = false;
};

// One range of values; upTo is inclusive, and the lower end follows from the entry before.
struct Bucket {
    std::int64_t upTo;
    const char* label;
};

using Label = eAnalyticsUserProperty;
// As the last upTo it makes a table cover every value, so the search finds a bucket.
constexpr std::int64_t Any = std::numeric_limits<std::int64_t>::max();

constexpr Bucket GoldBuckets[] = {
    {1000, Label::Gold_1000},     {5000, Label::Gold_5000},     {10000, Label::Gold_10000},
    {30000, Label::Gold_30000},   {50000, Label::Gold_50000},   {70000, Label::Gold_70000},
    {100000, Label::Gold_100000}, {200000, Label::Gold_200000}, {Any, Label::Gold_200000Plus},
};

constexpr Bucket CaughtFishBuckets[] = {
    {5, Label::CaughtFish_5},     {10, Label::CaughtFish_10},     {20, Label::CaughtFish_20},
    {50, Label::CaughtFish_50},   {100, Label::CaughtFish_100},   {200, Label::CaughtFish_200},
    {500, Label::CaughtFish_500}, {1000, Label::CaughtFish_1000}, {Any, Label::CaughtFish_1000Plus},
};

// Ends at 60 without an Any entry, so for a higher level nothing is sent and the property keeps
// its earlier value.
constexpr Bucket LevelBuckets[] = {
    {2, Label::Level_2},   {3, Label::Level_3},   {10, Label::Level_10}, {20, Label::Level_20},
    {30, Label::Level_30}, {40, Label::Level_40}, {50, Label::Level_50}, {60, Label::Level_60},
};

void setUserProperty(const std::string& name, std::span<const Bucket> buckets, std::int64_t value)
{
    // Finds the first bucket whose upTo is not below the value, which needs the table in ascending
    // order. Gold of 5000 gives "1001 ~ 5000", and 5001 gives "5001 ~ 10000". A negative value
    // lands in the first bucket.
    const auto bucket = std::ranges::lower_bound(buckets, value, {}, &Bucket::upTo);
    if (FirebaseAnalytics::initialized() && bucket != buckets.end())
        services::analytics().setUserProperty(name, bucket->label);
}

} // namespace

void FirebaseAnalytics::initialize(Action callback)
{
    Console::trace("Firebase initialize");
    services::analytics().checkDependencies([callback](services::Analytics::Status status) {
        if (status != services::Analytics::Status::Available)
            Console::error("Could not resolve all Firebase dependencies: {0}", status);
        // Set before the callback runs, so that events logged from within it are not dropped.
        perRun<State>().initialized = true;
        invokeIfSet(callback);
    });
}

bool FirebaseAnalytics::initialized()
{
    return perRun<State>().initialized;
}

void FirebaseAnalytics::initializeFirebase()
{
    Console::trace("Firebase Enabling data collection.");
    services::analytics().setCollectionEnabled(true);
    Console::trace("Firebase Set user properties.");
    services::analytics().setUserProperty(services::Analytics::SignUpMethodProperty, "Google");
    services::analytics().setUserId("Tarvo inc");
    perRun<State>().initialized = true;
}

void FirebaseAnalytics::logEvent(const std::string& name, const std::vector<services::AnalyticsParameter>& parameters)
{
    if (initialized())
        services::analytics().logEvent(name, parameters);
}

void FirebaseAnalytics::logEvent(const std::string& name, std::string parameterName,
                                 decltype(services::AnalyticsParameter::value) value)
{
    // Wraps the pair in a one-element list for the overload above, which also checks the flag.
    logEvent(name, {{std::move(parameterName), std::move(value)}});
}

void FirebaseAnalytics::logAdsReward(const char* reward)
{
    logEvent(eAnalyticsEvent::EventAds, eAnalyticsParameter::AdsReward, reward);
}

void FirebaseAnalytics::setUserPropertyGold(std::int64_t gold)
{
    setUserProperty(eAnalyticsUserPropertyName::UserGold, GoldBuckets, gold);
}

void FirebaseAnalytics::setUserPropertyCaughtFish(std::int64_t count)
{
    setUserProperty(eAnalyticsUserPropertyName::UserCaughtFish, CaughtFishBuckets, count);
}

// The caller chooses the property name, so rod, reel and line share one table of levels.
void FirebaseAnalytics::setUserPropertyUpgrade(const std::string& name, int level)
{
    setUserProperty(name, LevelBuckets, level);
}
