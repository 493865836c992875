/*
 * Holds one list of string names and ids and expands it twice, into the enumerators of `eString`
 * and into the array `CodeStrings`. Each expansion defines a small row macro, hands it to
 * `LUREWICK_STRINGS` and undefines it again, so a row added to the list reaches both and they
 * cannot drift apart. Code passes an `eString` where a text is wanted, and a loop over
 * `CodeStrings` can check each named id against the loaded texts. The include of Languages.h must
 * stay, because NumberText.h gets `eLanguage` through this header.
 */
#pragma once

#include "game/shell/text/Languages.h"

/// The string ids that code names, as (name, id). Tables and templates give theirs as plain numbers, and the install
/// must hold a text for each of these.
#define LUREWICK_STRINGS(STRING)                                                                                       \
    STRING(Gold, 2005)                                                                                                 \
    STRING(GoldRange, 2006)                                                                                            \
    STRING(Power, 2007)                                                                                                \
    STRING(Length, 2008)                                                                                               \
    STRING(HideBait, 2009)                                                                                             \
    STRING(BaitHp, 2010)                                                                                               \
    STRING(NeedBiggerBait, 2011)                                                                                       \
    STRING(MsgEquip, 2012)                                                                                             \
    STRING(Success, 2013)                                                                                              \
    STRING(ChestFull, 2014)                                                                                            \
    STRING(NeedMoreRodLevel, 2015)                                                                                     \
    STRING(Small, 2016)                                                                                                \
    STRING(Large, 2017)                                                                                                \
    STRING(Big, 2018)                                                                                                  \
    STRING(Huge, 2019)                                                                                                 \
    STRING(FishnetFull, 2020)                                                                                          \
    STRING(NoMoreBoatMove, 2021)                                                                                       \
    STRING(Lv, 2022)                                                                                                   \
    STRING(Move, 2023)                                                                                                 \
    STRING(Carry, 2024)                                                                                                \
    STRING(Speed, 2025)                                                                                                \
    STRING(Item, 2034)                                                                                                 \
    STRING(Boat, 2035)                                                                                                 \
    STRING(Costume, 2036)                                                                                              \
    STRING(MsgSaveSuccess, 2040)                                                                                       \
    STRING(MsgSaveFailed, 2041)                                                                                        \
    STRING(MsgLoadSuccess, 2042)                                                                                       \
    STRING(MsgLoadFailed, 2043)                                                                                        \
    STRING(MsgAskLoad, 2044)                                                                                           \
    STRING(MsgAskSave, 2045)                                                                                           \
    STRING(MsgNoSaveData, 2048)                                                                                        \
    STRING(MsgNotLoginGPGS, 2050)                                                                                      \
    STRING(LoginFailed, 2051)                                                                                          \
    STRING(DailyReserveNotifyTitle, 2053)                                                                              \
    STRING(ReserveComplete, 2055)                                                                                      \
    STRING(MsgNotEnoughGold, 2064)                                                                                     \
    STRING(MsgNotConnectNetWork, 2065)                                                                                 \
    STRING(MsgAdsNoStop, 2066)                                                                                         \
    STRING(MsgAdsLoading, 2068)                                                                                        \
    STRING(Pause, 2071)                                                                                                \
    STRING(Get, 2078)                                                                                                  \
    STRING(MsgAskLoadRestore, 2079)                                                                                    \
    STRING(CanAcquireGold, 2094)                                                                                       \
    STRING(GiftReserveTitle, 2096)                                                                                     \
    STRING(GoldRate, 2099)                                                                                             \
    STRING(Rod, 2101)                                                                                                  \
    STRING(Reel, 2102)                                                                                                 \
    STRING(FishLine, 2103)                                                                                             \
    STRING(Max, 2104)                                                                                                  \
    STRING(MsgNewVersion, 2105)                                                                                        \
    STRING(AquariumFull, 2107)                                                                                         \
    STRING(NoMoreSell, 2108)                                                                                           \
    STRING(Slot, 2110)                                                                                                 \
    STRING(AskBuy, 2111)                                                                                               \
    STRING(MsgAcquire, 2113)                                                                                           \
    STRING(AquariumEmpty, 2115)                                                                                        \
    STRING(SuccessUpgradeBaitGrade, 2121)                                                                              \
    STRING(AskExpandSlot, 2127)                                                                                        \
    STRING(CollectComplete, 2128)                                                                                      \
    STRING(Port, 2134)                                                                                                 \
    STRING(AskGoToShop, 2136)                                                                                          \
    STRING(FishnetEmpty, 2139)                                                                                         \
    STRING(LengthPercent, 2154)                                                                                        \
    STRING(MsgAskQuit, 2156)                                                                                           \
    STRING(DailyReserveNotifyDesc, 2157)                                                                               \
    STRING(MsgChangedQuest, 2159)                                                                                      \
    STRING(MsgFishnetHasFish, 2160)                                                                                    \
    STRING(ChangeEquipped, 2163)                                                                                       \
    STRING(Feeding, 2172)                                                                                              \
    STRING(TipRod, 2173)                                                                                               \
    STRING(TipReel, 2174)                                                                                              \
    STRING(TipFishLine, 2175)                                                                                          \
    STRING(Connected, 2177)                                                                                            \
    STRING(Login, 2178)                                                                                                \
    STRING(Aquarium, 2179)                                                                                             \
    STRING(AquariumGoldeNotifyDesc, 2180)                                                                              \
    STRING(LurewickNotifyTitle, 2181)                                                                                  \
    STRING(OpenMapCondition, 2182)                                                                                     \
    STRING(MsgAskMoveMap, 2183)                                                                                        \
    STRING(MsgEntryNewMap, 2184)                                                                                       \
    STRING(MsgSummonConditionDone, 2191)                                                                               \
    STRING(MsgSummon, 2192)                                                                                            \
    STRING(MsgAppearedFish, 2193)                                                                                      \
    STRING(MsgRunAway, 2195)                                                                                           \
    STRING(RemainTime, 2197)                                                                                           \
    STRING(MsgSummonCancle, 2199)                                                                                      \
    STRING(MsgGetLoginBonus, 2204)                                                                                     \
    STRING(NoMoreMove, 2207)                                                                                           \
    STRING(MsgSaveGarllery, 2216)                                                                                      \
    STRING(MsgCloseEventMap, 2218)                                                                                     \
    STRING(EventMapOpenNotifyDesc, 2220)                                                                               \
    STRING(MsgNoUseBaitDeco, 2228)                                                                                     \
    STRING(FacebookLoginBonus, 2234)                                                                                   \
    STRING(MsgQuestComplete, 2518)                                                                                     \
    STRING(UseBaitToCaughtFish, 2519)                                                                                  \
    STRING(MsgSkipTutorial, 2522)                                                                                      \
    STRING(MsgAcquiredNewMap, 2523)                                                                                    \
    STRING(Friend, 2530)                                                                                               \
    STRING(MsgConfirmMax, 2531)                                                                                        \
    STRING(NoAdsBonus, 2538)                                                                                           \
    STRING(Free, 4240)                                                                                                 \
    STRING(MsgSaveRestoredFromBackup, 4480)                                                                            \
    STRING(MsgSavePartlyRead, 4481)                                                                                    \
    STRING(MsgSaveLostNewGame, 4482)                                                                                   \
    STRING(MsgSaveRestoredWhenMissing, 4483)                                                                           \
    STRING(MsgSavePartlyReadCopyDamaged, 4484)                                                                         \
    STRING(MsgSaveLostCopyDamaged, 4485)                                                                               \
    STRING(MsgRecordsFromBackup, 4486)                                                                                 \
    STRING(MsgRecordsReset, 4487)                                                                                      \
    STRING(MsgCannotSaveDiskFull, 4488)                                                                                \
    STRING(MsgCannotSave, 4489)                                                                                        \
    STRING(MsgSavingWorksAgain, 4490)                                                                                  \
    STRING(SavedGold, 4491)                                                                                            \
    STRING(SavedBoatsAndCrew, 4492)                                                                                    \
    STRING(SavedTackle, 4493)                                                                                          \
    STRING(SavedHold, 4494)                                                                                            \
    STRING(SavedAquarium, 4495)                                                                                        \
    STRING(SavedFishBook, 4496)                                                                                        \
    STRING(SavedSeas, 4497)                                                                                            \
    STRING(SavedQuestsAndRewards, 4498)                                                                                \
    STRING(MsgCloudRecordsKept, 4520)                                                                                  \
    STRING(MsgShareNoProgram, 4580)                                                                                    \
    STRING(MsgAskSaveToEmptyCloud, 4581)                                                                               \
    STRING(MsgCloudSaveDamaged, 4590)                                                                                  \
    STRING(MsgStaleTakenOut, 4600)                                                                                     \
    STRING(MsgSavedByNewerVersion, 4601)                                                                               \
    STRING(StaleHoldFish, 4602)                                                                                        \
    STRING(StaleAquariumFish, 4603)                                                                                    \
    STRING(StaleBookFish, 4604)                                                                                        \
    STRING(StaleBoats, 4605)                                                                                           \
    STRING(StaleCrew, 4606)                                                                                            \
    STRING(StaleSeas, 4607)                                                                                            \
    STRING(StaleChests, 4608)                                                                                          \
    STRING(StaleQuests, 4609)                                                                                          \
    STRING(StaleItems, 4610)                                                                                           \
    STRING(StaleTackle, 4611)                                                                                          \
    STRING(StaleProgress, 4612)                                                                                        \
    STRING(SavedInfo, 4613)                                                                                            \
    STRING(SavedTutorial, 4614)                                                                                        \
    STRING(TapToGoOn, 4640)                                                                                            \
    STRING(NoAds, 9006)

// The id is the enumerator's value, so changing a number in the list changes which text the code
// asks for, while changing a name breaks the code that uses it. Gaps between ids are harmless, as
// each value is written out and none is counted on from the row before. A repeated name does not
// compile, but a repeated id does: both names would then mean the same text, and `CodeStrings`
// would hold that value twice. No row has the id 0, so a zero-initialised `eString` equals none of
// these names.
enum class eString {
// Makes one enumerator of a row: `STRING(Gold, 2005)` becomes `Gold = 2005,`. The comma belongs
// here because the rows themselves have none between them, and an enum allows the one left after
// the last row. `name` is used without quoting or pasting, so a macro of the same name defined by
// an earlier header would be replaced before it got here. The macro must be defined before the
// list is expanded, since `LUREWICK_STRINGS` calls whatever macro it is given once for each row.
#define LUREWICK_STRING_ENUMERATOR(name, id) name = id,
    // Becomes `Gold = 2005, GoldRange = 2006,` and so on to `NoAds = 9006,`. For `CodeStrings` the
    // same rows give `eString::Gold, eString::GoldRange,` instead, so the array has one element
    // for each row, in the same order, and its size follows the list. Each row but the last needs
    // its closing backslash: a row added after `NoAds` needs one put on the `NoAds` line first. A
    // `//` comment inside the list would swallow the rows after it, because lines are joined
    // before comments are removed.
    LUREWICK_STRINGS(LUREWICK_STRING_ENUMERATOR)
#undef LUREWICK_STRING_ENUMERATOR
};

/// Every id of `eString`, in the order of the list.
inline constexpr eString CodeStrings[] = {
#define LUREWICK_STRING_VALUE(name, id) eString::name,
    LUREWICK_STRINGS(LUREWICK_STRING_VALUE)
#undef LUREWICK_STRING_VALUE
};
