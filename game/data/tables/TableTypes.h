#pragma once

#include "game/Prelude.h"
#include "klib/core/table/Table.h"

// Tables and saves hold these enumerations as integers, so their order is fixed.

enum class eTable {
    Fish,
    Map,
    OptionItem,
    Crew,
    Boat,
    Resource,
    Common,
    Chest,
    Quest,
    /// Has no table.
    MainQuest,
    AdsId,
    AdsSystem,
    InApp,
    Shop,
    Reward,
    RewardPackage,
    Rod,
    Reel,
    FishLine,
    Aquarium,
    AquariumSlot,
    Achievements,
    DailyReserve,
    Tutorial,
    Summon,
    NormalSummon,
    FriendSummon,
    EventMap,
    BossQuest,
};

enum class eFishType { None, Fish, Deco };
/// The size grade of a fish or a bait.
enum class eSizeType { None, Small, Large, Big, Huge, BigHuge };
enum class eAbilityType { None, BaitGuard, HideBait, BaitGrade, Fish, Sinker };
enum class eQuestSlot { Normal, Hard };
enum class eChestType { None, Normal, Ads };
enum class eRewardType { None, Gold, OptionItem, NoAds, Package };
enum class ePriceType { None, Gold, Ads, InApp };
enum class eAchievementType { None, CaughtFishCount, CaughtFish };
enum class eDevice { None, Android, IOS };

inline const char* nameOf(eSizeType size)
{
    constexpr const char* Names[] = {"None", "Small", "Large", "Big", "Huge", "BigHuge"};
    return size >= eSizeType::None && size <= eSizeType::BigHuge ? Names[static_cast<int>(size)] : "";
}
