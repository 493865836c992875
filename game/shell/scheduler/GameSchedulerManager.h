#pragma once

#include "game/shell/scheduler/SchedulerManager.h"

/// The types of timed work, with what each is keyed by.
enum class eScheduler {
    RespawnFish,         ///< The fish's uid on its map.
    RespawnChest,        ///< The chest's uid on its map.
    AquariumFishCollect, ///< The fish's uid in the aquarium.
    AquariumFishEnd,     ///< The same.
    AdsAquariumFeed,     ///< The aquarium's row.
    AdsShop,             ///< The ad placement.
    AdsMovePresent,      ///< Not used.
    AdsSellCarry,        ///< The ad placement.
    Summon,              ///< The summon's row.
    Radar,               ///< 1 while it is on, 2 while it cools down.
};

/// The game's timed works. It saves none: their owners store start times and make them again.
class GameSchedulerManager : public SchedulerManager<GameSchedulerManager> {
public:
    /// The placements whose cool-downs go on while the app is away.
    static constexpr int ShopFreeGoldKey = 2;
    static constexpr int SellCarryKey = 3;

    /// Catches a work up and re-bases it on its own start: what an owner does on a resume.
    void resumeWork(eScheduler type, int workKey);
    void saveShopScheduler();
    void syncAdsSellCarryScheduler() { resumeWork(eScheduler::AdsSellCarry, SellCarryKey); }
};
