/*
 * Lists the saved members of the record types by name, and gives each record key its text. A
 * `describe` hands a `Fields` visitor pairs of a name and a reference to the member, so one list
 * serves both to write a record and to fill it from a save. A record hands over its vectors whole,
 * and the entries in them are then gone through by their own `describe`. The functions keep no
 * changing state and need no order of calls between them.
 */
#include "game/data/save/Records.h"

const char* nameOf(eUserDataKey key)
{
    // Indexed by the enum's value, so the order must be that of `eUserDataKey`: Catalog is 12 and
    // finds the thirteenth text. One text too many does not compile, but one too few leaves a null
    // pointer at the end, and two swapped would give each record the other's name.
    static constexpr const char* Names[UserDataKeyCount] = {"Info",
                                                            "Currency",
                                                            "OptionItem",
                                                            "Chest",
                                                            "Crew",
                                                            "Boat",
                                                            "Carry",
                                                            "Quest",
                                                            "Rod",
                                                            "Reel",
                                                            "FishLine",
                                                            "Aquarium",
                                                            "Catalog",
                                                            "Map",
                                                            "DailyReserve",
                                                            "Tutorial",
                                                            "ShopFreeGold",
                                                            "Summon",
                                                            "ContinuousLoginBait",
                                                            "Status",
                                                            "EventMap",
                                                            "BossQuest"};
    // The range is not checked, so the key must be one of the enumerators. `isDataEmpty` keeps to
    // this by casting only the numbers from 0 to 21.
    return Names[static_cast<int>(key)];
}

void UserInfoData::Data::describe(Fields& fields)
{
    fields("isActiveBgm", isActiveBgm);
    fields("isActiveSE", isActiveSE);
    fields("isAskReview", isAskReview);
    // When a restore is merged, this flag stays true if either side has it, while the other
    // members here are taken from the local record.
    fields("isNoAds", isNoAds);
    fields("caughtFishCount", caughtFishCount);
    fields("isShowCartoon", isShowCartoon);
    fields("isActiveVibration", isActiveVibration);
}

void UserCurrencyData::Data::describe(Fields& fields)
{
    fields("gold", gold);
}

void UserOptionItemData::OptionItemData::describe(Fields& fields)
{
    fields("tableId", tableId);
    fields("count", count);
    fields("isEquip", isEquip);
    fields("isNewAcquired", isNewAcquired);
}

void UserOptionItemData::Data::describe(Fields& fields)
{
    fields("items", items);
}

void UserChestData::ChestData::describe(Fields& fields)
{
    fields("tableId", tableId);
    fields("itemId", itemId);
    fields("rewardCount", rewardCount);
    fields("isOpened", isOpened);
}

void UserChestData::Data::describe(Fields& fields)
{
    fields("chestDatas", chestDatas);
}

void UserCrewData::CrewData::describe(Fields& fields)
{
    fields("tableId", tableId);
}

void UserCrewData::Data::describe(Fields& fields)
{
    // A crew record without its equipped id reads as 0, for which the crew component takes the first.
    fields("m_equipId", m_equipId, Optional{0});
    fields("crewDatas", crewDatas);
}

void UserBoatData::BoatData::describe(Fields& fields)
{
    fields("tableId", tableId);
}

void UserBoatData::Data::describe(Fields& fields)
{
    // Required, unlike the crew's `m_equipId`: a boat record without it does not read, and a cloud
    // load then keeps the boats stored on this device.
    fields("equipId", equipId);
    fields("boatDatas", boatDatas);
}

void UserCarryData::Data::describe(Fields& fields)
{
    fields("carryDatas", carryDatas);
}

void UserQuestData::QuestData::describe(Fields& fields)
{
    fields("tableId", tableId);
    fields("questSlot", questSlot);
    fields("completeFishIds", completeFishIds);
}

void UserQuestData::Data::describe(Fields& fields)
{
    fields("quests", quests);
}

void UserAquariumData::AquariumFishData::describe(Fields& fields)
{
    fields("fishId", fishId);
    fields("fishEndStartSchedulerTime", fishEndStartSchedulerTime);
    fields("fishCollectFinalSchedulerTime", fishCollectFinalSchedulerTime);
    fields("aquariumPos", aquariumPos);
}

void UserAquariumData::AquariumData::describe(Fields& fields)
{
    fields("tableId", tableId);
    // A merge keeps the greater count: 6 restored and 4 local give 6, though the rest of the entry
    // then comes from the local aquarium.
    fields("slotCount", slotCount);
    fields("safeGold", safeGold);
    fields("feedSchedulerTime", feedSchedulerTime);
    fields("fishDatas", fishDatas);
}

void UserAquariumData::Data::describe(Fields& fields)
{
    // Reading goes three deep from here: the aquariums, the fish of each, the members of each
    // fish. A value that cannot be read at the bottom, such as one `fishId`, therefore costs a
    // cloud load the whole aquarium record and not just that fish.
    fields("aquariumDatas", aquariumDatas);
}

void UserCatalogData::Data::describe(Fields& fields)
{
    fields("fishIds", fishIds);
}

void UserMapData::MapData::describe(Fields& fields)
{
    fields("tableId", tableId);
    // A merge joins the two sides with "or" for a map that both have, so a map once entered on
    // either side stays entered.
    fields("isEntry", isEntry);
}

void UserMapData::Data::describe(Fields& fields)
{
    fields("mapDatas", mapDatas);
    // After a merge this is the local record's map, whatever the restored one held.
    fields("curMapId", curMapId);
}

void UserDailyReserveData::Data::describe(Fields& fields)
{
    fields("curTableId", curTableId);
    fields("reserveEndTime", reserveEndTime);
    fields("isGetReward", isGetReward);
}

void UserTutorialData::TutorialData::describe(Fields& fields)
{
    fields("tableId", tableId);
    fields("isClear", isClear);
}

void UserTutorialData::Data::describe(Fields& fields)
{
    fields("isDoneReelTutorial", isDoneReelTutorial);
    fields("tutorialDatas", tutorialDatas);
}

void UserShopFreeGoldData::Data::describe(Fields& fields)
{
    fields("startTime", startTime);
}

void UserSummonData::SummonData::describe(Fields& fields)
{
    fields("tableId", tableId);
    fields("conditionCount", conditionCount);
}

void UserSummonData::Data::describe(Fields& fields)
{
    fields("summonDatas", summonDatas);
}

void UserContinuousLoginBaitData::Data::describe(Fields& fields)
{
    fields("day", day);
    fields("nextLoginTime", nextLoginTime);
}

void UserStatusData::Data::describe(Fields& fields)
{
    // The text must keep this spelling even if the C++ member were renamed: under a corrected
    // name, the value in an existing save would no longer be found.
    fields("defulatBaitSize", defulatBaitSize);
}

void UserEventMapData::Data::describe(Fields& fields)
{
    fields("fishUIds", fishUIds);
    fields("admissionCount", admissionCount);
    fields("startTime", startTime);
}

void UserBossQuestData::BossQuestData::describe(Fields& fields)
{
    fields("tableId", tableId);
    fields("isHunted", isHunted);
    fields("isRewarded", isRewarded);
}

void UserBossQuestData::Data::describe(Fields& fields)
{
    fields("bossQuestDatas", bossQuestDatas);
}
