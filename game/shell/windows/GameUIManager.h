#pragma once

#include "game/shell/windows/eWindow.h"
#include "game/ui/window/UIGameWindow.h"
#include "klib/ui/window/UIManager.h"

enum class eReserveType;
struct UIBaitTipWindowCreateData;
struct UIBookWindowCreateData;
struct UIBoxMenuWindowCreateData;
struct UIBuyWindowCreateData;
struct UIChestInfoWindowCreateData;
struct UIChestOpenWindowCreateData;
struct UIFishInfoWindowCreateData;
struct UIImageMessageWindowCreateData;
struct UIMessageWindowCreateData;
struct UIMoreGameWindowCreateData;
struct UIOptionWindowCreateData;
struct UIScreenShotWindowCreateData;
struct UISellWindowCreateData;
struct UISendAquariumWindowCreateData;
struct UIShopWindowCreateData;
struct UISuccessWindowCreateData;

/// The catalogue of the game's windows: one opening for each, which knows its template and the options that it always
/// gets. A window that is open already is left alone. Include a window's header for its options, and then:
///
///     gameUI().openShopWindow({eShopTab::Boat});
class GameUIManager : public KLib::UIManager<GameUIManager> {
public:
    /// Null when that window is open already.
    template <class T = UIGameWindow>
    Ref<T> tryOpenWindow(const std::string& resPath, std::shared_ptr<UIGameWindowCreateData> createData)
    {
        return openOnce(resPath, std::move(createData)).as<T>();
    }

    bool isOpenedByPath(std::string_view path) const { return findByPath(path) != nullptr; }

    /// Null while the window is closed, also when it is kept in memory.
    template <class T = UIGameWindow>
    Ref<T> getWindowByPath(std::string_view path) const
    {
        return findByPath(path).as<T>();
    }

    /// The windows that are open and not on their way out, hidden ones too, from the bottom to the top.
    std::vector<Ref<UIGameWindow>> openWindows() const;
    /// Lets game time run again, unless an open window still holds it: that one does so when it closes.
    void resumeTime();
    /// Brings the red dots of the tackle box, the shop and the book up to date, where these are open.
    void refreshMarkers();

    // Dialogs. Game code posts the messages of Messages.h for the first three.
    void openMessageWindow(UIMessageWindowCreateData createData);
    void openImageMessageWindow(UIImageMessageWindowCreateData createData);
    /// On the canvas that survives scene switches.
    void openUpdateMessageWindow(UIMessageWindowCreateData createData);
    void openBuyWindow(UIBuyWindowCreateData createData);
    void openMoreGameWindow(UIMoreGameWindowCreateData createData);

    // Toasts
    void openToastWindow(std::string desc, Action closeCallback = {}, float closeDelay = 1);
    void openImageToastWindow(std::string desc, std::string spriteName, Action closeCallback = {},
                              float closeDelay = 1);
    void openGoldToastWindow(std::string desc, std::int64_t gold, Action closeCallback = {}, float closeDelay = 1);
    void openItemToastWindow(std::string desc, std::string spriteName, int count, Action closeCallback = {},
                             float closeDelay = 1);
    void openPackageToastWindow(int rewardPackageId, Action closeCallback = {}, float closeDelay = 1);

    // Fishing
    void openSuccessWindow(UISuccessWindowCreateData createData);
    void openFailedWindow(UIGameWindowCreateData createData = {});
    void openCarryWindow(UIGameWindowCreateData createData = {});
    void openSellWindow(UISellWindowCreateData createData);
    void openSendAquariumWindow(UISendAquariumWindowCreateData createData);
    void openUpgradeWindow(UIGameWindowCreateData createData = {});
    void openBaitTipWindow(UIBaitTipWindowCreateData createData);
    void openMoveAdsWindow(UIGameWindowCreateData createData = {});
    /// Null when it was open already.
    Ref<UIGameWindow> openPauseWindow(UIGameWindowCreateData createData = {});
    void openObserveMapWindow(Action closeCallback = {});
    void openObserveSummonWindow(int summonTableId);

    // Menus
    void openShopWindow(UIShopWindowCreateData createData);
    void openNotEnoughGoldWindow(std::int64_t notEnoughGold);
    void openBoxMenuWindow(UIBoxMenuWindowCreateData createData);
    void openBookWindow(UIBookWindowCreateData createData);
    void openFishInfoWindow(UIFishInfoWindowCreateData createData);
    void openMapWindow(UIGameWindowCreateData createData = {});
    void openOptionWindow(UIOptionWindowCreateData createData);
    void openReviewWindow(UIGameWindowCreateData createData = {});

    // Rewards
    void openChestOpenWindow(UIChestOpenWindowCreateData createData);
    void openChestInfoWindow(UIChestInfoWindowCreateData createData);
    void openDailyReserveWindow(eReserveType type);
    void openContinuousLoginBaitWindow(UIGameWindowCreateData createData = {});

    // Aquarium
    void openAquariumTipWindow(UIGameWindowCreateData createData = {});
    void openAquariumDecoWindow(UIGameWindowCreateData createData = {});
    void openScreenShotWindow(UIScreenShotWindowCreateData createData);

private:
    Ref<UIGameWindow> openOnce(const std::string& resPath, std::shared_ptr<UIGameWindowCreateData> createData);
    Ref<UIGameWindow> findByPath(std::string_view path) const;
};

inline GameUIManager& gameUI()
{
    return GameUIManager::instance();
}
