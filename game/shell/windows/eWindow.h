/*
 * Names the windows by resource path, so code that opens a window and code that looks it up use
 * the same text. The window catalogue's lookups take such a path, and the hold's sale code passes
 * CarryWindow to find its window. The compiler checks a constant's name but not its text, so a
 * misspelt path still builds. Each path repeats the window's name as folder and as file.
 */
#pragma once

#include <string_view>
#include <vector>

/// The resource paths of the game's windows. A window's name is the last part of its path.
struct eWindow {
    // Returns a new vector on each call. The views in it do not own their text, so they must point
    // to text that outlives the vector, as string literals do.
    static std::vector<std::string_view> all();

    // These are plain pointers, so == between two of them compares addresses and not text. Lookups
    // such as isOpenedByPath take a string_view, which compares the characters.
    static constexpr const char* MessageWindow = "UI/Window/UIMessageWindow/UIMessageWindow";
    static constexpr const char* ImageMessageWindow = "UI/Window/UIImageMessageWindow/UIImageMessageWindow";
    static constexpr const char* CarryWindow = "UI/Window/UICarryWindow/UICarryWindow";
    // The constant's name differs from its window's name here: the path ends in UIFailedWindow.
    static constexpr const char* FailedlWindow = "UI/Window/UIFailedWindow/UIFailedWindow";
    static constexpr const char* SuccessWindow = "UI/Window/UISuccessWindow/UISuccessWindow";
    static constexpr const char* ChestInfoWindow = "UI/Window/UIChestInfoWindow/UIChestInfoWindow";
    static constexpr const char* BoxMenuWindow = "UI/Window/UIBoxMenuWindow/UIBoxMenuWindow";
    static constexpr const char* BookWindow = "UI/Window/UIBookWindow/UIBookWindow";
    static constexpr const char* OptionWindow = "UI/Window/UIOptionWindow/UIOptionWindow";
    static constexpr const char* FishInfoWindow = "UI/Window/UIFishInfoWindow/UIFishInfoWindow";
    // A window of its own; the send panel inside UICarryWindow is a mode of that window and has no
    // path.
    static constexpr const char* SendAquariumWindow = "UI/Window/UISendAquariumWindow/UISendAquariumWindow";
    static constexpr const char* ShopWindow = "UI/Window/UIShopWindow/UIShopWindow";
    static constexpr const char* MapWindow = "UI/Window/UIMapWindow/UIMapWindow";
    static constexpr const char* PauseWindow = "UI/Window/UIPauseWindow/UIPauseWindow";
    // Each kind of toast has its own path, so a lookup for one kind does not find another.
    static constexpr const char* ToastWindow = "UI/Window/UIToastWindow/UIToastWindow";
    static constexpr const char* GoldToastWindow = "UI/Window/UIGoldToastWindow/UIGoldToastWindow";
    static constexpr const char* ImageToastWindow = "UI/Window/UIImageToastWindow/UIImageToastWindow";
    static constexpr const char* ItemToastWindow = "UI/Window/UIItemToastWindow/UIItemToastWindow";
    static constexpr const char* PackageToastWindow = "UI/Window/UIPackageToastWindow/UIPackageToastWindow";
    static constexpr const char* SellWindow = "UI/Window/UISellWindow/UISellWindow";
    static constexpr const char* BuyWindow = "UI/Window/UIBuyWindow/UIBuyWindow";
    static constexpr const char* ReviewWindow = "UI/Window/UIReviewWindow/UIReviewWindow";
    // Separate from MessageWindow although both openings take UIMessageWindowCreateData, so a
    // lookup for one does not find the other.
    static constexpr const char* UpdateMessageWindow = "UI/Window/UIUpdateMessageWindow/UIUpdateMessageWindow";
    static constexpr const char* DailyReserveWindow = "UI/Window/UIDailyReserveWindow/UIDailyReserveWindow";
    static constexpr const char* NotEnoughGoldWindow = "UI/Window/UINotEnoughGoldWindow/UINotEnoughGoldWindow";
    static constexpr const char* UpgradeWindow = "UI/Window/UIUpgradeWindow/UIUpgradeWindow";
    static constexpr const char* BaitTipWindow = "UI/Window/UIBaitTipWindow/UIBaitTipWindow";
    static constexpr const char* ChestOpenWindow = "UI/Window/UIChestOpenWindow/UIChestOpenWindow";
    static constexpr const char* ObserveMapWindow = "UI/Window/UIObserveMapWindow/UIObserveMapWindow";
    static constexpr const char* AquariumTipWindow = "UI/Window/UIAquariumTipWindow/UIAquariumTipWindow";
    static constexpr const char* MoreGameWindow = "UI/Window/UIMoreGameWindow/UIMoreGameWindow";
    static constexpr const char* ObserveSummonWindow = "UI/Window/UIObserveSummonWindow/UIObserveSummonWindow";
    static constexpr const char* ContinuousLoginBaitWindow =
        "UI/Window/UIContinuousLoginBaitWindow/UIContinuousLoginBaitWindow";
    static constexpr const char* ScreenShotWindow = "UI/Window/UIScreenShotWindow/UIScreenShotWindow";
    static constexpr const char* AquariumDecoWindow = "UI/Window/UIAquariumDecoWindow/UIAquariumDecoWindow";
    static constexpr const char* MoveAdsWindow = "UI/Window/UIMoveAdsWindow/UIMoveAdsWindow";
};
