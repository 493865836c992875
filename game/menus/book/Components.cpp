/*
 * Registers the components of the book's window, tabs, lists and cells, each under a string that
 * repeats its class name, so both have to change together.
 */
#include "game/menus/book/Components.h"

#include "game/menus/book/UIBookWindow.h"
#include "game/menus/book/UIBossQuestTabWindow.h"
#include "game/menus/book/UICatalogTab.h"
#include "game/menus/book/UIFishInfoWindow.h"
#include "game/menus/book/UIFishScrollCellView.h"
#include "game/menus/book/UIFriendSummon.h"
#include "game/menus/book/UIFriendTabWindow.h"

void registerBookComponents()
{
    registerComponent<UIBookWindow>("UIBookWindow");
    // UIBookWindowTab builds the page of the chosen tab and UIBookWindowTabItem decides about its
    // own dot. Both need their own registration, apart from the general UIWindowTab and
    // UIWindowTabItem that they extend.
    registerComponent<UIBookWindowTab>("UIBookWindowTab");
    registerComponent<UIBookWindowTabItem>("UIBookWindowTabItem");
    registerComponent<UIBossQuestTabWindow>("UIBossQuestTabWindow");
    registerComponent<UIBossQuestMapLayoutGroup>("UIBossQuestMapLayoutGroup");
    registerComponent<UIBossQuestMapLayoutGroupItem>("UIBossQuestMapLayoutGroupItem");
    registerComponent<UICatalogTab>("UICatalogTab");
    registerComponent<UICatalogTabItem>("UICatalogTabItem");
    registerComponent<UICatalogLayoutGroup>("UICatalogLayoutGroup");
    registerComponent<UIFishScrollController>("UIFishScrollController");
    // UIBookWindow keeps these two controllers in separate fields and initializes both for its
    // catalog page, so each is registered under its own name.
    registerComponent<UICatalogFishScrollController>("UICatalogFishScrollController");
    registerComponent<UICatalogDecoScrollController>("UICatalogDecoScrollController");
    registerComponent<UIFishScrollCellView>("UIFishScrollCellView");
    registerComponent<UIFishScrollCellGridView>("UIFishScrollCellGridView");
    registerComponent<UIFishScrollCellGridViewItem>("UIFishScrollCellGridViewItem");
    registerComponent<UIFishInfoWindow>("UIFishInfoWindow");
    registerComponent<UIMapMiniLayoutGroupItem>("UIMapMiniLayoutGroupItem");
    registerComponent<UIFriendTabWindow>("UIFriendTabWindow");
    registerComponent<UIFriendLayoutGroup>("UIFriendLayoutGroup");
    registerComponent<UIFriendLayoutGroupItem>("UIFriendLayoutGroupItem");
    registerComponent<UIFriendSummon>("UIFriendSummon");
}
