#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <vector>

class Fish;
struct FishRow;

/// Where to anchor and what to cast at.
struct CastPlan {
    float boatX = 0;
    /// A point that the hook is to swing through, or come to rest at.
    engine::Vec2 aim{0};
    /// The fish that is likeliest to be what the cast earns.
    const FishRow* quarry = nullptr;
    /// Expected gold a second.
    float yield = 0;
};

/// What a catch would be worth to the autopilot; 0 for one that would only waste the bait.
using Appraisal = std::function<float(const FishRow&)>;
using FishFilter = std::function<bool(const FishRow&)>;

/// The most rewarding cast on the present ground with the present boat and line, judged as a player would judge it:
/// by which fish the sinking hook passes, which of them will get its last bite, and how long all that takes. It
/// never aims at a `shunned` point.
std::optional<CastPlan> planCast(const Appraisal& worth, const std::vector<engine::Vec2>& shunned = {});

/// The fill of the power gauge that swings the hook through `aim` from where the boat is now.
float castPowerFor(engine::Vec2 aim);
