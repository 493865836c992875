#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { Top, Bottom };

inline constexpr int BannerHeight = 50;

struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// What one impression earned.
struct AdValue {
    std::int64_t micros = 0;
    std::string currency;
    std::string precision;
};

/// What an ad reports, on the main thread and never from inside a call to it. Any of these may be left empty.
/// A load ends with `loaded` or `failedToLoad`; the show of a full-screen ad with `closed` or `failedToShow`.
struct AdEvents {
    std::function<void()> loaded = {};
    std::function<void(const std::string& error)> failedToLoad = {};
    std::function<void()> opened = {};
    std::function<void(const std::string& error)> failedToShow = {};
    /// Comes before `closed`, and only for a rewarded ad that was watched to its end.
    std::function<void(int amount, const std::string& type)> rewarded = {};
    std::function<void()> closed = {};
    std::function<void(const AdValue&)> paid = {};
};

/// One ad slot. A full-screen ad is used up by its show and must be loaded again. Destroying an ad takes it off
/// the screen and ends its events.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    /// The name of the network adapter that filled the slot.
    virtual std::string adapterName() const = 0;

    // For banners only.
    virtual void hide() = 0;
    virtual void setPosition(BannerPosition position) = 0;
};

struct AdAdapterStatus {
    std::string name;
    bool isReady = false;
    std::string description;
};

/// The ad networks and their consent manager. The local one shows a card that is marked as a placeholder.
class Ads {
public:
    /// The consent state in which ads must not be personalised.
    static constexpr int ConsentDenied = 2;

    virtual ~Ads() = default;

    virtual void initialize(std::function<void(const std::vector<AdAdapterStatus>&)> done) = 0;
    virtual void initializeConsent(const std::string& appId, int consentState, std::function<void()> done) = 0;
    virtual int consentState() const = 0;
    virtual std::unique_ptr<Ad> createAd(AdFormat format, const std::string& unitId, AdEvents events) = 0;
};

Ads& ads();

} // namespace services
