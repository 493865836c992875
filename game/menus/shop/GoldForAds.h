#pragma once

#include "game/Prelude.h"
#include "game/shell/ads/GameAdsSystem.h"

#include <optional>

struct RewardRow;

/// The rules of an ad placement that pays gold, shared by the shop's row and the not-enough-gold window.
class GoldForAds {
public:
    explicit GoldForAds(eAdsSystem placement) : m_placement(placement) {}

    bool isCoolingDown() const { return remainingTime().has_value(); }
    /// Such as "9:41"; nothing when no cool-down runs.
    std::optional<std::string> remainingTime() const;
    /// Whether a click would show an ad now.
    bool needsAd() const;

    /// Pays a random amount within the reward's range, and starts the placement's cool-down if it has one.
    void pay(const RewardRow& reward) const;
    /// Tells the analytics of a finished ad.
    void logWatched() const;

private:
    int id() const { return static_cast<int>(m_placement); }

    eAdsSystem m_placement;
};
