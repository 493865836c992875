/*
 * Holds the strings that analytics reports are made of: event names, parameter names and values,
 * and user properties with their value ranges. FirebaseAnalytics combines them, for example
 * sending EventAds with the parameter AdsReward and one of the reward values. The strings are what
 * the service groups by, so changing one starts a new series in the reports, while renaming a
 * constant does not.
 */
#pragma once

/// Event names. The caller completes one that ends in "_" with an id.
struct eAnalyticsEvent {
    static constexpr const char* EventAds = "EventAds";
    // Firebase allows 40 characters in an event name, and the id counts towards them:
    // "EventTutorialComplete_" takes 22 and leaves 18.
    static constexpr const char* EventTutorialSkip = "EventTutorialSkip_";
    static constexpr const char* EventTutorialComplete = "EventTutorialComplete_";
    static constexpr const char* EventTutorialAllComplete = "EventTutorialAllComplete";
    static constexpr const char* EventCatalogFish = "EventCatalogFish_";
    static constexpr const char* EventCrossApp = "EventCrossApp";
    static constexpr const char* EventGetLoginBait = "EventGetLoginBait";
    static constexpr const char* EventBuyHideBait = "EventBuyHideBait";
    static constexpr const char* EventBuyBaitGrade1 = "EventBuyBaitGrade1";
    static constexpr const char* EventBuyBaitGrade2 = "EventBuyBaitGrade2";
    static constexpr const char* EventBuyBaitGrade3 = "EventBuyBaitGrade3";
    static constexpr const char* EventBuyBaitGuard = "EventBuyBaitGuard";
    static constexpr const char* EventBuySinker1 = "EventBuySinker1";
    static constexpr const char* EventBuySinker2 = "EventBuySinker2";
    static constexpr const char* EventClearQuestNormal = "EventClearQuestNormal";
    static constexpr const char* EventClearQuestHard = "EventClearQuestHard";
    static constexpr const char* EventShareScreenShot = "EventShareScreenShot";
    static constexpr const char* EventSaveScreenShot = "EventSaveScreenShot";
    static constexpr const char* EventEntryEventMap = "EventEntryEventMap";
    static constexpr const char* EventAdsRewardRequest = "EventAdsRewardRequest";
    static constexpr const char* EventAdsRewardFail = "EventAdsRewardFail";
    static constexpr const char* EventAdsRewardCancel = "EventAdsRewardCancel";
    static constexpr const char* EventFacebookLogin = "EventFacebookLogin";
    static constexpr const char* EventFacebookLogout = "EventFacebookLogout";
    static constexpr const char* EventRefreshFriends = "EventRefreshFriends";
    static constexpr const char* EventClickRadar = "EventClickRadar";
};

/// Parameter names.
struct eAnalyticsParameter {
    // Goes with EventAds in FirebaseAnalytics::logAdsReward, where the value tells the rewards
    // apart. All rewards thus share one event name.
    static constexpr const char* AdsReward = "AdsReward";
};

/// What a rewarded ad was watched for.
struct eAnalyticsParameterValue {
    // Passed to logAdsReward as the value: AdsRewardFeed arrives as EventAds with AdsReward set to
    // "AdsRewardFeed".
    static constexpr const char* AdsRewardChestOpen = "AdsRewardChestOpen";
    static constexpr const char* AdsRewardShopFreeGold = "AdsRewardShopFreeGold";
    static constexpr const char* AdsRewardFeed = "AdsRewardFeed";
    static constexpr const char* AdsRewardFishnetSell = "AdsRewardFishnetSell";
    static constexpr const char* AdsRewardExpandAquariumSlot = "AdsRewardExpandAquariumSlot";
    static constexpr const char* AdsRewardBaitRecovery = "AdsRewardBaitRecovery";
    static constexpr const char* AdsRewardQuestSkip = "AdsRewardQuestSkip";
    static constexpr const char* AdsRewardQuestComplete = "AdsRewardQuestComplete";
    static constexpr const char* AdsRewardUpgrade = "AdsRewardUpgrade";
    // This string and the next lack the "AdsReward" prefix of the others, so a report filter on
    // that prefix does not catch them.
    static constexpr const char* AdsMoveMore = "AdsMoveMore";
    static constexpr const char* AdsMoreEventMap = "AdsMoreEventMap";
};

/// User property names.
struct eAnalyticsUserPropertyName {
    // The strings differ from the constants' names: UserUpgradeRod is sent as "User_Rod". The
    // upgrade names are handed to setUserPropertyUpgrade by its caller, whereas gold and caught
    // fish have setters that fix the name.
    static constexpr const char* UserGold = "User_Gold";
    static constexpr const char* UserCaughtFish = "User_CaughtFish";
    static constexpr const char* UserUpgradeRod = "User_Rod";
    static constexpr const char* UserUpgradeReel = "User_Reel";
    static constexpr const char* UserUpgradeFishLine = "User_FishLine";
};

/// The buckets that are sent as user property values.
struct eAnalyticsUserProperty {
    // The number in a constant's name is the inclusive upper end of its range, and the range
    // starts one above the previous end: Gold_5000 covers 1001 to 5000. The limits are repeated as
    // numbers in the bucket tables of FirebaseAnalytics.cpp, so a label and its table entry must
    // be changed together.
    static constexpr const char* Gold_1000 = "0 ~ 1000";
    static constexpr const char* Gold_5000 = "1001 ~ 5000";
    static constexpr const char* Gold_10000 = "5001 ~ 10000";
    static constexpr const char* Gold_30000 = "10001 ~ 30000";
    static constexpr const char* Gold_50000 = "30001 ~ 50000";
    static constexpr const char* Gold_70000 = "50001 ~ 70000";
    static constexpr const char* Gold_100000 = "70001 ~ 100000";
    static constexpr const char* Gold_200000 = "100001 ~ 200000";
    // Open at the top: 200000 still belongs to the range before, and 200001 is the first value
    // here.
    static constexpr const char* Gold_200000Plus = "200001 ~";
    static constexpr const char* CaughtFish_5 = "0 ~ 5";
    static constexpr const char* CaughtFish_10 = "6 ~ 10";
    static constexpr const char* CaughtFish_20 = "11 ~ 20";
    static constexpr const char* CaughtFish_50 = "21 ~ 50";
    static constexpr const char* CaughtFish_100 = "51 ~ 100";
    static constexpr const char* CaughtFish_200 = "101 ~ 200";
    static constexpr const char* CaughtFish_500 = "201 ~ 500";
    static constexpr const char* CaughtFish_1000 = "501 ~ 1000";
    static constexpr const char* CaughtFish_1000Plus = "1001 ~";
    static constexpr const char* Level_2 = "0 ~ 2";
    // A range of a single level: 2 falls below it and 4 above.
    static constexpr const char* Level_3 = "3 ~ 3";
    static constexpr const char* Level_10 = "4 ~ 10";
    static constexpr const char* Level_20 = "11 ~ 20";
    static constexpr const char* Level_30 = "21 ~ 30";
    static constexpr const char* Level_40 = "31 ~ 40";
    static constexpr const char* Level_50 = "41 ~ 50";
    // The levels have no open range at the end, unlike gold and caught fish, so a level of 61 has
    // no label.
    static constexpr const char* Level_60 = "51 ~ 60";
};
