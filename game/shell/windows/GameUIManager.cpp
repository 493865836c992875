/*
 * Opens the game's windows by path, giving each kind the fixed behaviour listed for it in one
 * catalogue. Each named opener passes a path and its options to `openListed`, which forces the
 * traits of the window's row onto the options and hands them to `tryOpenWindow`; toasts go through
 * `openToast` first. The path is checked against the catalogue at compile time, so a new window
 * needs its row before an opener for it can build. The remaining methods query the open windows,
 * to let time run again or to refresh markers.
 */
#include "game/shell/windows/GameUIManager.h"

#include "engine/scene/Stage.h"
#include "game/menus/book/UIBookWindow.h"
#include "game/menus/book/UIFishInfoWindow.h"
#include "game/menus/rewards/UIChestInfoWindow.h"
#include "game/menus/rewards/UIChestOpenWindow.h"
#include "game/menus/rewards/UIDailyReserveWindow.h"
#include "game/menus/settings/UIOptionWindow.h"
#include "game/menus/settings/UIScreenShotWindow.h"
#include "game/menus/shop/UINotEnoughGoldWindow.h"
#include "game/menus/shop/UIPackageToastWindow.h"
#include "game/menus/shop/UIShopWindow.h"
#include "game/menus/tackle/UIBoxMenuWindow.h"
#include "game/shell/helpers/VibrationManager.h"
#include "game/ui/carry/UISellWindow.h"
#include "game/ui/carry/UISendAquariumWindow.h"
#include "game/ui/catch/UISuccessWindow.h"
#include "game/ui/notice/Toasts.h"
#include "game/ui/notice/UIBuyWindow.h"
#include "game/ui/notice/UIMessageWindow.h"
#include "game/ui/notice/UIMoreGameWindow.h"
#include "game/ui/overlays/UIBaitTipWindow.h"
#include "game/ui/summon/UIObserveSummonWindow.h"
#include "klib/core/helper/FileHelper.h"
#include "klib/core/scene/UILoading.h"

#include <algorithm>

/// Never defined. Only a constant evaluation reaches it, and that fails the build, naming the opener and the window.
void windowHasNoRowInTheCatalogue(std::string_view path);

namespace {

/// What a kind of window always gets, whatever its caller asks for.
enum Trait : unsigned {
    // No bit is set, so the caller's options go through as they are.
    Plain = 0,
    /// The window below stays in sight.
    Overlay = 1 << 0,
    // The traits are single bits so that a row can combine them: `Main | Blur | Remembered` is 2 +
    // 4 + 128 = 134. A new trait needs a free bit and its own line in `applyTraits`, or it has no
    // effect.
    Main = 1 << 1,
    // A row with neither `Blur` nor `NoBlur` leaves the choice to the caller. Forced blur also
    // matters to time, since `resumeTime` treats a blurred window as one that stops it.
    Blur = 1 << 2,
    NoBlur = 1 << 3,
    NoFade = 1 << 4,
    NoTouchClose = 1 << 5,
    NoBackKey = 1 << 6,
    /// Stays in memory when it is closed.
    Remembered = 1 << 7,
    /// Only its own buttons, or its own end, close it.
    Insistent = NoTouchClose | NoBackKey,
};

// One row of the catalogue: a window's path and its `Trait` bits. The bits are a plain unsigned
// because joining enumerators with `|` gives an integer.
struct WindowKind {
    std::string_view path;
    unsigned traits;
};

// The one place where a window's fixed behaviour is set; `traitsOf` and `eWindow::all` both read
// it. The lookup takes the first row that matches, so a second row for the same path would have no
// effect on opening but would show up twice in `all`.
constexpr WindowKind Catalogue[] = {
    {eWindow::AquariumDecoWindow, Overlay | NoTouchClose | Remembered},
    {eWindow::AquariumTipWindow, Overlay | Blur},
    {eWindow::BaitTipWindow, Overlay | NoBlur},
    {eWindow::BookWindow, Main | Blur | Remembered},
    {eWindow::BoxMenuWindow, Main | Blur | Remembered},
    {eWindow::BuyWindow, Overlay},
    {eWindow::CarryWindow, Main | Blur},
    {eWindow::ChestInfoWindow, Blur | Remembered},
    {eWindow::ChestOpenWindow, Insistent | NoFade | Remembered},
    {eWindow::ContinuousLoginBaitWindow, Overlay | NoTouchClose | NoBlur},
    {eWindow::DailyReserveWindow, Overlay | Insistent | Blur},
    {eWindow::FailedlWindow, Plain},
    {eWindow::FishInfoWindow, Overlay},
    {eWindow::GoldToastWindow, Overlay},
    {eWindow::ImageMessageWindow, Plain},
    {eWindow::ImageToastWindow, Overlay},
    {eWindow::ItemToastWindow, Overlay},
    {eWindow::MapWindow, Main | Blur},
    {eWindow::MessageWindow, Plain},
    {eWindow::MoreGameWindow, Overlay | NoTouchClose},
    {eWindow::MoveAdsWindow, Overlay},
    {eWindow::NotEnoughGoldWindow, Overlay | NoBlur},
    {eWindow::ObserveMapWindow, Overlay | Insistent | NoFade | NoBlur},
    {eWindow::ObserveSummonWindow, Overlay | Insistent | NoFade},
    {eWindow::OptionWindow, Main | Blur},
    {eWindow::PackageToastWindow, Overlay},
    {eWindow::PauseWindow, Insistent | NoFade},
    {eWindow::ReviewWindow, Plain},
    {eWindow::ScreenShotWindow, Overlay | NoTouchClose | Blur},
    {eWindow::SellWindow, Overlay},
    {eWindow::SendAquariumWindow, Overlay},
    {eWindow::ShopWindow, Main | Blur | Remembered},
    {eWindow::SuccessWindow, Insistent},
    {eWindow::ToastWindow, Overlay},
    {eWindow::UpdateMessageWindow, Plain},
    {eWindow::UpgradeWindow, Overlay | NoBlur},
};

// Being consteval, the search runs while compiling and costs nothing when a window opens.
consteval unsigned traitsOf(std::string_view path)
{
    for (const WindowKind& kind : Catalogue)
        if (kind.path == path)
            return kind.traits;
    // Calling a function that is not constexpr is an error in a constant evaluation, so a path
    // without a row stops the build here. A path that is found returns from the loop and does not
    // get this far.
    windowHasNoRowInTheCatalogue(path);
    // Not reached; it is here so that each path through the function has a return.
    return Plain;
}

/// A window of the catalogue. Only a path with a row converts to it, so an opener of a window without one does not
/// compile.
struct ListedWindow {
    // Left non-explicit on purpose: `openListed(eWindow::BuyWindow, ...)` relies on the conversion
    // from the plain path. The path must be a constant at the call, so one that is picked at run
    // time cannot be passed.
    consteval ListedWindow(const char* path) : path(path), traits(traitsOf(path)) {}

    // Kept as a pointer, not copied, so it has to point at text that lasts, as the `eWindow`
    // constants do.
    const char* path;
    unsigned traits;
};

// Overwrites the caller's options with what the row demands. A trait pushes its option one way
// only: a row without `Overlay` does not switch `lastWindowDeactive` on, it leaves the caller's
// value.
void applyTraits(const ListedWindow& window, UIGameWindowCreateData& options)
{
    const unsigned traits = window.traits;
    // Tests for any shared bit, so it is meant for single-bit traits. `Insistent` has two bits and
    // would match a row that has just `NoTouchClose`, which is why the calls below name its two
    // parts.
    const auto force = [traits](Trait trait, bool& option, bool value) {
        if (traits & trait)
            option = value;
    };
    // For DailyReserveWindow the row is `Overlay | Insistent | Blur`, so `lastWindowDeactive` and
    // `useBlockTouchToClose` become false, `useBlockEscapeKey` and `useBlur` become true, and the
    // main, fade and memory options stay as the caller set them.
    force(Overlay, options.lastWindowDeactive, false);
    force(Main, options.isMainWindow, true);
    force(Blur, options.useBlur, true);
    // Runs after `Blur`, so it would win if a row had both; no row does.
    force(NoBlur, options.useBlur, false);
    force(NoFade, options.useFade, false);
    force(NoTouchClose, options.useBlockTouchToClose, false);
    force(NoBackKey, options.useBlockEscapeKey, true);
    force(Remembered, options.isAlwaysOnMemory, true);
}

// A template so that the options keep their own type. Taking them as the base
// UIGameWindowCreateData would cut off what a window adds, such as a toast's `spriteName` or
// `gold`.
template <class Options>
Ref<UIGameWindow> openListed(ListedWindow window, Options options)
{
    // Must come before the options are moved into the shared object below. It works on this
    // function's own copy, so an opener's options are not changed.
    applyTraits(window, options);
    // The shared object is made as `Options` and passed on as its base, so the window can get its
    // own type back from it.
    return gameUI().tryOpenWindow(window.path, std::make_shared<Options>(std::move(options)));
}

// Fills the three fields that all toasts share and then opens as usual. Each opener sets its own
// extra fields first, such as `count`, and these lines do not touch them.
template <class Options>
void openToast(ListedWindow window, Options options, std::string desc, Action closeCallback, float closeDelay)
{
    options.desc = std::move(desc);
    options.closeCallback = std::move(closeCallback);
    options.closeDelay = closeDelay;
    openListed(window, std::move(options));
}

} // namespace

// The paths come in catalogue order. The views point at the constant path texts, so they stay good
// after the vector is gone.
std::vector<std::string_view> eWindow::all()
{
    std::vector<std::string_view> paths;
    for (const WindowKind& kind : Catalogue)
        paths.push_back(kind.path);
    return paths;
}

// Returns null when the window is already open, so a caller must check before using the result.
// `createData` must not be null, as it is read without a check.
Ref<UIGameWindow> GameUIManager::openOnce(const std::string& resPath,
                                          std::shared_ptr<UIGameWindowCreateData> createData)
{
    if (isOpenedByPath(resPath))
        return nullptr;
    // Taken before the new window opens, so that it names the window the player came from. A
    // `prevWindow` that the caller chose is kept.
    if (!createData->prevWindow)
        createData->prevWindow = getLastWindow<UIGameWindow>();
    return openWindow<UIGameWindow>(resPath, std::move(createData));
}

// Windows are known by file name, without folders, so two paths that end in the same name would
// find the same window. The result may be null, and it is not checked for being open.
Ref<UIGameWindow> GameUIManager::findByPath(std::string_view path) const
{
    return getWindow<UIGameWindow>(KLib::FileHelper::getFileName(std::string(path)));
}

std::vector<Ref<UIGameWindow>> GameUIManager::openWindows() const
{
    std::vector<Ref<UIGameWindow>> windows;
    // Follows the order of the navigation list. A name in it may have no window, or one that is
    // not open, so both are tested, the null first.
    for (const std::string& name : navigation())
        if (const auto window = getWindow<UIGameWindow>(name); window && window->isOpen())
            windows.push_back(window);
    return windows;
}

// Lets time run at normal speed unless an open window still holds it. It can be called whenever a
// window goes away, since with another blurred window left it does nothing. A blurred window that
// calls it while still counted as open holds time back itself.
void GameUIManager::resumeTime()
{
    const auto stopsTime = [this](const Ref<UIGameWindow>& window) {
        // PauseWindow and ChestOpenWindow are named because their rows do not force blur, so the
        // first test may miss them. A lookup that finds nothing gives null, which equals no window
        // in the list.
        return window->useBlur() || window == findByPath(eWindow::PauseWindow) ||
               window == findByPath(eWindow::ChestOpenWindow);
    };
    if (std::ranges::none_of(openWindows(), stopsTime))
        Time::setScale(1);
}

void GameUIManager::refreshMarkers()
{
    // The three windows are `Remembered`, so one may be in memory while closed; it is refreshed
    // too, as `findByPath` does not ask whether it is open. One that was not loaded yet is
    // skipped.
    for (const char* path : {eWindow::BoxMenuWindow, eWindow::ShopWindow, eWindow::BookWindow})
        if (const Ref<UIGameWindow> window = findByPath(path))
            window->refreshMarker();
}

void GameUIManager::openUpdateMessageWindow(UIMessageWindowCreateData createData)
{
    // Puts the window under the loading screen's canvas, found by its tag in the current stage, in
    // place of any parent the caller gave. Its row is `Plain`, so the rest of the caller's options
    // stand.
    createData.customParent = Stage::current().findWithTag(KLib::Loading::UILoading::LOADING_CANVAS_TAG);
    openListed(eWindow::UpdateMessageWindow, std::move(createData));
}

void GameUIManager::openToastWindow(std::string desc, Action closeCallback, float closeDelay)
{
    // The row of each toast is `Overlay`, so the window below stays in sight while the toast
    // shows.
    openToast(eWindow::ToastWindow, UIToastWindowCreateData(), desc, closeCallback, closeDelay);
}

void GameUIManager::openImageToastWindow(std::string desc, std::string spriteName, Action closeCallback,
                                         float closeDelay)
{
    UIImageToastWindowCreateData options;
    options.spriteName = std::move(spriteName);
    openToast(eWindow::ImageToastWindow, options, desc, closeCallback, closeDelay);
}

void GameUIManager::openGoldToastWindow(std::string desc, std::int64_t gold, Action closeCallback, float closeDelay)
{
    UIGoldToastWindowCreateData options;
    // The amount travels as its own 64-bit field, apart from `desc`, so the window gets the number
    // and not a text of it.
    options.gold = gold;
    openToast(eWindow::GoldToastWindow, options, desc, closeCallback, closeDelay);
}

void GameUIManager::openItemToastWindow(std::string desc, std::string spriteName, int count, Action closeCallback,
                                        float closeDelay)
{
    UIItemToastWindowCreateData options;
    options.spriteName = std::move(spriteName);
    options.count = count;
    openToast(eWindow::ItemToastWindow, options, desc, closeCallback, closeDelay);
}

void GameUIManager::openPackageToastWindow(int rewardPackageId, Action closeCallback, float closeDelay)
{
    // The toast is told which package to show by its id alone, given to the options' constructor.
    openToast(eWindow::PackageToastWindow, UIPackageToastWindowCreateData(rewardPackageId), "", closeCallback,
              closeDelay);
}

// Hands the window back, unlike the other named openers, so the caller can keep hold of it. The
// row forces `Insistent`, so a touch outside or the back key does not close it whatever
// `createData` says.
Ref<UIGameWindow> GameUIManager::openPauseWindow(UIGameWindowCreateData createData)
{
    return openListed(eWindow::PauseWindow, std::move(createData));
}

void GameUIManager::openObserveMapWindow(Action closeCallback)
{
    UIGameWindowCreateData options;
    // Set on the options before they are passed, since `openListed` copies them. The row is
    // `Insistent`, so the player cannot dismiss the window by a touch outside or the back key.
    options.closeCallback = std::move(closeCallback);
    openListed(eWindow::ObserveMapWindow, options);
}

void GameUIManager::openObserveSummonWindow(int summonTableId)
{
    openListed(eWindow::ObserveSummonWindow, UIObserveSummonWindowCreateData(summonTableId));
}

void GameUIManager::openNotEnoughGoldWindow(std::int64_t notEnoughGold)
{
    openListed(eWindow::NotEnoughGoldWindow, UINotEnoughGoldWindowCreateData(notEnoughGold));
    // Runs whether or not the window opened, because the result of `openListed` is not looked at.
    VibrationManager::triggerWarning();
}

void GameUIManager::openDailyReserveWindow(eReserveType type)
{
    openListed(eWindow::DailyReserveWindow, UIDailyReserveWindowCreateData(type));
}

void GameUIManager::openMessageWindow(UIMessageWindowCreateData createData)
{
    // The row is `Plain`, so whether a touch or the back key closes the message is up to the
    // caller's `createData`.
    openListed(eWindow::MessageWindow, std::move(createData));
}

void GameUIManager::openImageMessageWindow(UIImageMessageWindowCreateData createData)
{
    openListed(eWindow::ImageMessageWindow, std::move(createData));
}

void GameUIManager::openBuyWindow(UIBuyWindowCreateData createData)
{
    openListed(eWindow::BuyWindow, std::move(createData));
}

void GameUIManager::openMoreGameWindow(UIMoreGameWindowCreateData createData)
{
    // The row has `NoTouchClose` without `NoBackKey`, so the back key follows the caller's option.
    openListed(eWindow::MoreGameWindow, std::move(createData));
}

void GameUIManager::openSuccessWindow(UISuccessWindowCreateData createData)
{
    // `Insistent` here and `Plain` in the row that `openFailedWindow` uses: a caller can decide
    // how the failure window closes, but not the success one.
    openListed(eWindow::SuccessWindow, std::move(createData));
}

void GameUIManager::openFailedWindow(UIGameWindowCreateData createData)
{
    // The constant's odd spelling must match its catalogue row, or this line does not compile.
    openListed(eWindow::FailedlWindow, std::move(createData));
}

void GameUIManager::openCarryWindow(UIGameWindowCreateData createData)
{
    // `Main | Blur` turns on the main-window and blur options, so while it is open `resumeTime`
    // leaves time as it is.
    openListed(eWindow::CarryWindow, std::move(createData));
}

void GameUIManager::openSellWindow(UISellWindowCreateData createData)
{
    openListed(eWindow::SellWindow, std::move(createData));
}

void GameUIManager::openSendAquariumWindow(UISendAquariumWindowCreateData createData)
{
    openListed(eWindow::SendAquariumWindow, std::move(createData));
}

void GameUIManager::openUpgradeWindow(UIGameWindowCreateData createData)
{
    // `NoBlur` switches the blur off even when `createData` asks for it, so the window does not
    // hold time back through `resumeTime`.
    openListed(eWindow::UpgradeWindow, std::move(createData));
}

void GameUIManager::openBaitTipWindow(UIBaitTipWindowCreateData createData)
{
    openListed(eWindow::BaitTipWindow, std::move(createData));
}

void GameUIManager::openMoveAdsWindow(UIGameWindowCreateData createData)
{
    openListed(eWindow::MoveAdsWindow, std::move(createData));
}

void GameUIManager::openShopWindow(UIShopWindowCreateData createData)
{
    // `Remembered` keeps the shop in memory after it closes, which is how `refreshMarkers` can
    // still find it then.
    openListed(eWindow::ShopWindow, std::move(createData));
}

void GameUIManager::openBoxMenuWindow(UIBoxMenuWindowCreateData createData)
{
    openListed(eWindow::BoxMenuWindow, std::move(createData));
}

void GameUIManager::openBookWindow(UIBookWindowCreateData createData)
{
    openListed(eWindow::BookWindow, std::move(createData));
}

void GameUIManager::openFishInfoWindow(UIFishInfoWindowCreateData createData)
{
    // `Overlay` keeps the window beneath in sight, and blur is left to the caller.
    openListed(eWindow::FishInfoWindow, std::move(createData));
}

void GameUIManager::openMapWindow(UIGameWindowCreateData createData)
{
    openListed(eWindow::MapWindow, std::move(createData));
}

void GameUIManager::openOptionWindow(UIOptionWindowCreateData createData)
{
    openListed(eWindow::OptionWindow, std::move(createData));
}

void GameUIManager::openReviewWindow(UIGameWindowCreateData createData)
{
    openListed(eWindow::ReviewWindow, std::move(createData));
}

void GameUIManager::openChestOpenWindow(UIChestOpenWindowCreateData createData)
{
    // The row adds up to 32 + 64 + 16 + 128 = 240: no closing by touch or back key, no fade, and
    // kept in memory. Blur is left to the caller, so `resumeTime` looks for this window by its
    // path.
    openListed(eWindow::ChestOpenWindow, std::move(createData));
}

void GameUIManager::openChestInfoWindow(UIChestInfoWindowCreateData createData)
{
    // The row has no `Overlay`, so the caller's `lastWindowDeactive` decides whether the window
    // below stays in sight.
    openListed(eWindow::ChestInfoWindow, std::move(createData));
}

void GameUIManager::openContinuousLoginBaitWindow(UIGameWindowCreateData createData)
{
    openListed(eWindow::ContinuousLoginBaitWindow, std::move(createData));
}

void GameUIManager::openAquariumTipWindow(UIGameWindowCreateData createData)
{
    openListed(eWindow::AquariumTipWindow, std::move(createData));
}

void GameUIManager::openAquariumDecoWindow(UIGameWindowCreateData createData)
{
    // Kept in memory after closing, and a touch outside does not close it, but the back key is
    // left to the caller's options.
    openListed(eWindow::AquariumDecoWindow, std::move(createData));
}

void GameUIManager::openScreenShotWindow(UIScreenShotWindowCreateData createData)
{
    // Opens over the window below with blur forced on, so `resumeTime` does not restart time while
    // it is open.
    openListed(eWindow::ScreenShotWindow, std::move(createData));
}
