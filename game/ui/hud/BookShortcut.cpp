/*
 * Opens the book at a tab only while a play scene exists and its fishing state is Idle; otherwise
 * the tap is ignored.
 */
#include "game/ui/hud/BookShortcut.h"

#include "game/menus/book/UIBookWindow.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/world/fishing/FishingManager.h"
#include "game/world/play/PlayScene.h"

void openBookIfIdle(int tabId)
{
    const Ref<PlayScene> scene = PlayScene::current();
    if (scene && scene->fishingMgr().getCurStateCase() == eFishingState::Idle)
        gameUI().openBookWindow({tabId});
}
