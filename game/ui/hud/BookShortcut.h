#pragma once

#include "game/menus/book/UIBookWindow.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/world/fishing/FishingManager.h"
#include "game/world/play/PlayScene.h"

/// For the parts of the HUD that lead to a page of the book but stay up during a cast.
inline void openBookIfIdle(int tabId)
{
    const Ref<PlayScene> scene = PlayScene::current();
    if (scene && scene->fishingMgr().getCurStateCase() == eFishingState::Idle)
        gameUI().openBookWindow({tabId});
}
