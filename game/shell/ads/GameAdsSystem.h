#pragma once

#include <functional>

class GameAdsManager;

/// The places where the game offers an ad: the ids of the ads-system table.
enum class eAdsSystem {
    None,
    OpenGoldChest,
    ShopFreeGold,
    SellCarryFish,
    FishingSuccess,
    AquariumFeed,
    ExpandAquariumSlot,
    RecoveryBait,
    SkipQuest,
    CompleteQuest,
    Upgrade,
    ExitAquarium,
    MoveMore,
    MoreEventMap,
};

using AdsResultCallback = std::function<void(bool success)>;

/// The rule that says, from its table row, whether a placement shows an ad and of which kind.
class GameAdsSystem {
public:
    void initialize() {}
    void showAds(eAdsSystem type, GameAdsManager& adsMgr, AdsResultCallback callback) const;
};
