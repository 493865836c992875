/*
 * Lists windows and tabs with the calls that open them and the controls that close them, and
 * steers a running game to each. prepareSave comes first: it waits for the user data, writes
 * progress straight into it and waits for the sea. After that open and close work in pairs, since
 * open insists that its window is the only one and close waits until none is left. They change
 * scene through enterScene and let the driver run frames while they wait, so fades and loading go
 * on as in play.
 */
#include "tools/drive/Gallery.h"

#include "engine/graphics/Display.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GearTables.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/user/User.h"
#include "game/menus/book/UIBookWindow.h"
#include "game/menus/book/UIFishInfoWindow.h"
#include "game/menus/rewards/UIChestInfoWindow.h"
#include "game/menus/rewards/UIChestOpenWindow.h"
#include "game/menus/rewards/UIDailyReserveWindow.h"
#include "game/menus/settings/UIOptionWindow.h"
#include "game/menus/settings/UIScreenShotWindow.h"
#include "game/menus/shop/UIShopWindow.h"
#include "game/menus/tackle/UIBoxMenuWindow.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/carry/UISellWindow.h"
#include "game/ui/carry/UISendAquariumWindow.h"
#include "game/ui/catch/UISuccessWindow.h"
#include "game/ui/notice/UIBuyWindow.h"
#include "game/ui/notice/UIMoreGameWindow.h"
#include "game/ui/overlays/UIBaitTipWindow.h"

namespace gallery {

namespace {

// fillSave counts up from Sardine, so the seven ids after it must be fish too.
constexpr int Sardine = 101, BayBoss = 120, BaySummon = 111;
constexpr int Aquarium = 1;
// Both are seconds of the driver's virtual clock, not of real time.
constexpr double Patience = 60, FadeSeconds = 0.6;

User& user()
{
    return User::instance();
}

// Frames run while it waits, and `done` is asked again until it holds or 60 seconds have passed.
// `what` only names the missing thing in the error.
void await(Driver& game, const std::string& what, const std::function<bool()>& done)
{
    if (!game.waitFor(done, Patience))
        throw std::runtime_error("waited in vain for " + what);
}

// The control may appear late, so it is awaited first, and its position is asked for afresh just
// before the touch.
void tap(Driver& game, const std::string& control)
{
    await(game, control, [&] { return game.findControl(control).has_value(); });
    game.tap(game.control(control));
}

// Writes to the user data directly, so the data must have been read before. Bosses and grounds are
// left in different states on purpose, to give the book's tabs something of each.
void fillSave()
{
    constexpr int GroundsSeen = 4;
    user().userCurrency().increaseGold(1'234'567);
    for (const FishRow* fish : tableOf<FishTable>().rows()) {
        // A fish without a habitat map counts as within reach. Otherwise its first map decides: 4
        // is still in, 5 is beyond.
        const bool isBeyond = !fish->habitatMapIds.empty() && fish->habitatMapIds.front() > GroundsSeen;
        // Bosses have a stricter bound than other fish: those of grounds 1 to 3 enter the catalog,
        // while that of ground 4 stays out, to match the hunts below.
        const BossQuestRow* boss = tableOf<BossQuestTable>().getRowByFish(fish->id);
        if (!isBeyond && (!boss || boss->mapId < GroundsSeen))
            user().userCatalog().addFish(fish->id);
    }
    // Grounds are entered in rising order, so ground 4 is the last one entered, and its boss is
    // the only one of the four not marked as hunted.
    for (int mapId = 1; mapId <= GroundsSeen; ++mapId) {
        user().userMap().acquire(mapId);
        user().userMap().entry(mapId);
        if (mapId < GroundsSeen)
            user().userBossQuest().setHunted(tableOf<BossQuestTable>().getRowByMap(mapId)->id);
    }
    // Of the three hunted bosses only that of ground 2 has its reward taken, which leaves those of
    // grounds 1 and 3 still to be claimed.
    user().userBossQuest().setRewarded(tableOf<BossQuestTable>().getRowByMap(2)->id);

    const NormalSummonRow& summon = *tableOf<NormalSummonTable>().rows().front();
    // The call takes a fish but no number, so it is repeated as often as the summon's condition
    // asks.
    for (int i = 0; i < summon.maxConditionCount; ++i)
        user().userSummon().setConditionCount(summon.conditionFishLinkId);
    user().userSummon().dequeueCompleteFish();

    for (const OptionItemRow* item : tableOf<OptionItemTable>().rows())
        user().userOptionItem().acquire(item->id, 3);
    user().userBoat().acquire(2);
    user().userCrew().acquire(2);
    // The hold's own count ends the loop, not `i`, so fish already there are allowed for. The ids
    // run from 101 to 108 and start over: the ninth fish is 101 again.
    for (int i = 0; user().userCarry().count() < user().userStatus().maxCarry(); ++i)
        user().userCarry().addFish(Sardine + i % 8);
    for (int i = 0; user().userAquarium().canAddFish(Aquarium, 1); ++i)
        user().userAquarium().addFish(Aquarium, Sardine + i % 8);
}

std::string text(eString id)
{
    return StringHelper::get(id);
}

std::string goldReceived()
{
    return StringHelper::get(eString::MsgAcquire, text(eString::Gold));
}

// The window needs a chest of the user's, so one is added to the save when there is none. A chest
// already there is shown as it is.
void openChestInfo()
{
    constexpr int GoldChest = static_cast<int>(eChest::Gold);
    UserChest& chests = user().userChest();
    if (chests.chests().size() == 0)
        chests.acquireChest(GoldChest, 0, 2500);
    // Only the first chest is wanted: the return leaves the loop in its first pass.
    for (const auto& [uid, chest] : chests.chests())
        return gameUI().openChestInfoWindow({uid, chest.tableId});
}

// No window follows here, so the callback itself takes the blur off and brings the main panel
// back; without it the next exhibit would start from a blurred sea.
void openChestShow()
{
    // In the game the chest's contents follow, and it is their window that gives the world back.
    gameUI().openChestOpenWindow({eChest::Gold, [] {
                                      post<MsgSetActiveBlur>(false);
                                      post<MsgUISetActiveMainPanel>(true, false);
                                  }});
}

// Entries for the sea come first and those for the aquarium last, so that a walk through the list
// changes scene once. Fields left out fall back to the defaults of Exhibit: one CloseButton,
// closed by back, at the sea. Texts are looked up inside the openers, when a window opens and not
// when the list is built.
std::vector<Exhibit> listExhibits()
{
    using enum Exhibit::Back;
    // An empty list has to be given outright, because leaving the closers out would mean a
    // CloseButton.
    const std::vector<std::string> byItself;
    std::vector<Exhibit> all = {
        {"UIMessageWindow", [] { post<MsgYesNoMessageWindow>(text(eString::MsgAskSave), Action()); }, {"NoButton"}},
        {"UIImageMessageWindow",
         [] { post<MsgYesNoImageMessageWindow>(eSprite::IconWarning, text(eString::MsgSummon), Action()); },
         {"NoButton"}},
        {"UIUpdateMessageWindow",
         [] { post<MsgUpdateMessageWindow>(text(eString::MsgNewVersion), Action()); },
         {"NoButton"}},
        {"UIBuyWindow",
         [] {
             gameUI().openBuyWindow({12'500, text(eString::AskExpandSlot)});
         }},
        {"UIMoreGameWindow", [] { gameUI().openMoreGameWindow({/*isShowQuitButton=*/true}); }},
        {"UIToastWindow", [] { gameUI().openToastWindow(text(eString::FishnetFull)); }, byItself},
        {"UIImageToastWindow",
         [] { gameUI().openImageToastWindow(text(eString::MsgGetLoginBonus), eSprite::IconGrade1); }, byItself},
        {"UIGoldToastWindow", [] { gameUI().openGoldToastWindow(goldReceived(), 125'000); }, byItself},
        {"UIItemToastWindow",
         [] { gameUI().openItemToastWindow(text(eString::ChangeEquipped), eSprite::IconGrade2, 3); }, byItself},
        {"UIPackageToastWindow", [] { gameUI().openPackageToastWindow(1); }, byItself},

        {"UISuccessWindow", [] { gameUI().openSuccessWindow({Sardine}); }, {"BaitButton"}, Refused},
        {"UIFailedWindow", [] { gameUI().openFailedWindow(); }},
        {"UICarryWindow", [] { gameUI().openCarryWindow(); }},
        {"UISellWindow", [] { gameUI().openSellWindow({Sardine}); }},
        {"UISendAquariumWindow", [] { gameUI().openSendAquariumWindow({Sardine}); }},
        {"UIUpgradeWindow", [] { gameUI().openUpgradeWindow(); }},
        {"UIBaitTipWindow", [] { gameUI().openBaitTipWindow({Sardine}); }},
        {"UIMoveAdsWindow", [] { gameUI().openMoveAdsWindow(); }},
        {"UIPauseWindow", [] { gameUI().openPauseWindow(); }, {"ResumeButton"}, Refused},
        {"UIObserveMapWindow", [] { gameUI().openObserveMapWindow(); }, byItself, Refused},
        {"UIObserveSummonWindow", [] { gameUI().openObserveSummonWindow(BaySummon); }, {"SkipButton"}, Refused},

        {"UINotEnoughGoldWindow", [] { gameUI().openNotEnoughGoldWindow(48'000); }},
        {"UIBoxMenuWindow", [] { gameUI().openBoxMenuWindow({}); }},
        {"UIFishInfoWindow", [] { gameUI().openFishInfoWindow({BayBoss}); }},
        {"UIMapWindow", [] { gameUI().openMapWindow(); }},
        {"UIOptionWindow", [] { gameUI().openOptionWindow({}); }},
        {"UIReviewWindow", [] { gameUI().openReviewWindow(); }, {"LaterButton"}},

        {"UIChestOpenWindow", openChestShow, byItself, Refused},
        {"UIChestInfoWindow", openChestInfo},
        {"UIDailyReserveWindow",
         [] { gameUI().openDailyReserveWindow(eReserveType::Acquire); },
         {"AcquireButton", "ReserveButton"},
         Refused},
        {"UIContinuousLoginBaitWindow", [] { gameUI().openContinuousLoginBaitWindow(); }, {"OkButton"}},
    };

    // The view becomes part of the name, as in "UIShopWindow-ItemTab", and the tour finds the
    // sight for its tutorial steps by that name.
    const auto addView = [&all](const char* window, const char* view, Action opener) {
        all.push_back({.window = window, .opener = std::move(opener), .view = view});
    };
    for (const char* tab : {"ItemTab", "BoatTab", "CrewTab", "GoodsTab"})
        addView("UIShopWindow", tab, [] { gameUI().openShopWindow({}); });
    for (const char* tab : {"BossTab", "SummonTab", "CatalogTab", "MapTab"})
        addView("UIBookWindow", tab, [] { gameUI().openBookWindow({}); });
    // This tab is reached from the catalog page, so the book is opened there instead of on its
    // default page.
    addView("UIBookWindow", "DecoTab", [] { gameUI().openBookWindow({UIBookWindow::CatalogPage}); });

    // To be used only after the last entry for the sea, or the scenes would no longer stand
    // together.
    const auto addInAquarium = [&all](const char* window, const char* closer, Action opener) {
        all.push_back({.window = window, .opener = std::move(opener), .closers = {closer}, .scene = eScene::Aquarium});
    };
    addInAquarium("UIAquariumTipWindow", "CloseButton", [] { gameUI().openAquariumTipWindow(); });
    addInAquarium("UIAquariumDecoWindow", "DoneButton", [] { gameUI().openAquariumDecoWindow(); });
    // The picture is taken when the opener runs, so it shows the aquarium as it is at that moment.
    addInAquarium("UIScreenShotWindow", "CloseButton",
                  [] { gameUI().openScreenShotWindow({Display::current().captureScreen()}); });
    return all;
}

} // namespace

// Built at the first call and kept, so references to exhibits stay good until the program ends.
const std::vector<Exhibit>& exhibits()
{
    static const std::vector<Exhibit> all = listExhibits();
    return all;
}

// May be called again on the same game: the tour does so with Empty first and Full later. It taps
// nothing and changes no scene, so the game must be at the sea or on its way there.
void prepareSave(Driver& game, Save save)
{
    await(game, "the saves to be read", [] { return user().isInitialized(); });
    // True means that the cartoon has been shown and the review asked for, so neither comes up
    // again.
    user().userInfo().setShowCartoon(true);
    user().userInfo().setAskReview(true);
    user().userTutorial().completeAll();
    // Else the daily gift and the login streak would open their windows unasked.
    user().userDailyReserve().reserve();
    user().userContinuousLoginBait().doneLogin();
    if (save == Save::Full)
        fillSave();
    // The play state may be Idle before the button can be touched, so both are awaited.
    await(game, "the sea", [&] { return game.state().playState == "Idle" && game.findControl("FishingButton"); });
    // The title stays for a while.
    game.wait(5);
}

void enterScene(Driver& game, const std::string& scene)
{
    // Nothing is waited for when the scene is already the right one.
    if (game.state().scene == scene)
        return;
    // The way to the aquarium is a direct call, the way back a tap on its ExitButton. Any scene
    // but the aquarium is taken to be the sea.
    if (scene == eScene::Aquarium)
        SceneHelper::loadScenePlayToAquarium();
    else
        tap(game, "ExitButton");
    // The name alone is not enough, since loading may still be going on under it.
    await(game, "the scene " + scene,
          [&] { return game.state().scene == scene && !GameSceneManager::instance().isLoading(); });
    game.wait(2);
}

void open(Driver& game, const Exhibit& exhibit)
{
    enterScene(game, exhibit.scene);
    exhibit.opener();
    game.wait(FadeSeconds);
    // The whole list is compared, so a window left over from before fails here as surely as one
    // that did not open.
    if (game.state().windows != std::vector{exhibit.window})
        throw std::runtime_error(exhibit.window + " is not the one open window");
    // The path limits the search to this window, in case another control has the same name.
    if (!exhibit.view.empty()) {
        tap(game, exhibit.window + "/" + exhibit.view);
        game.wait(FadeSeconds);
    }
}

// Closers are tapped in order with a fade between them: the daily gift takes AcquireButton, then
// ReserveButton. With no closers it just waits for the window to leave.
void close(Driver& game, const Exhibit& exhibit)
{
    for (const std::string& control : exhibit.closers) {
        tap(game, exhibit.window + "/" + control);
        game.wait(FadeSeconds);
    }
    // A window that opens as this one leaves is awaited too but not tapped, so it must go by
    // itself within the 60 seconds.
    await(game, exhibit.window + " to close", [&] { return game.state().windows.empty(); });
    game.wait(FadeSeconds);
}

} // namespace gallery
