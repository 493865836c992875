/*
 * Registers the message boxes, the buy window, the toasts, the ticker, the save banner and the
 * window of other games, each under its own class name. Derived kinds, such as
 * UIImageMessageWindow, have an entry of their own beside that of their base.
 */
#include "game/ui/notice/Components.h"

#include "game/ui/notice/Toasts.h"
#include "game/ui/notice/UIBuyWindow.h"
#include "game/ui/notice/UIMacroNotice.h"
#include "game/ui/notice/UIMessageWindow.h"
#include "game/ui/notice/UIMoreGameWindow.h"
#include "game/ui/notice/UISaveProblemBanner.h"

void registerUiNoticeComponents()
{
    registerComponent<UIMessageWindow>("UIMessageWindow");
    registerComponent<UIImageMessageWindow>("UIImageMessageWindow");
    registerComponent<UIBuyWindow>("UIBuyWindow");
    registerComponent<UIGoldToastWindow>("UIGoldToastWindow");
    registerComponent<UIImageToastWindow>("UIImageToastWindow");
    registerComponent<UIItemToastWindow>("UIItemToastWindow");
    registerComponent<UIMacroNotice>("UIMacroNotice");
    registerComponent<UISaveProblemBanner>("UISaveProblemBanner");
    registerComponent<UIMoreGameWindow>("UIMoreGameWindow");
}
