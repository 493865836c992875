/*
 * Turns messages about the play HUD into direct calls on UIPlayScene, its top and bottom parts,
 * and the carry window. The HUD and the carry window are looked up afresh for each message and
 * tested before use, so posting is harmless in a scene that lacks them. The floating texts share
 * floatText, which takes an effect from a named pool and hangs it on the HUD. This code keeps no
 * state of its own between messages.
 */
#include "game/shell/constants/Names.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/carry/UICarryWindow.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/hud/UITriggerTextEffect.h"
#include "game/ui/quest/UIQuestMini.h"
#include "game/ui/summon/UISummonMini.h"
#include "klib/ui/base/CanvasUIHelper.h"

namespace {

/// False when there is no HUD or the pool is empty.
bool floatText(const char* pool, eTriggerText type, const std::string& text)
{
    const Ref<UIPlayScene> hud = UIPlayScene::current();
    // The HUD is tested before the pop, so no effect leaves the pool without a holder to hang it
    // on.
    const auto effect = hud ? GamePoolManager::instance().pop<UITriggerTextEffect>(pool) : nullptr;
    if (!effect)
        return false;
    KLib::CanvasUIHelper::setParent(hud->triggerTextHolder(), effect->object(), false, true, true, true);
    effect->initialize(type, text);
    return true;
}

Ref<UICarryWindow> carryWindow()
{
    return gameUI().getWindowByPath<UICarryWindow>(eWindow::CarryWindow);
}

} // namespace

MsgUIPopTriggerTextEffect::MsgUIPopTriggerTextEffect(eTriggerText type, const std::string& text)
{
    floatText(ePool::UITriggerTextEffect, type, text);
}

MsgUIPopTriggerGoldBonusTextEffect::MsgUIPopTriggerGoldBonusTextEffect(const std::string& desc)
{
    // Shares the Fishing type with the plain texts; only the pool differs, and with it the effect
    // that is shown.
    floatText(ePool::UITriggerGoldBonusTextEffect, eTriggerText::Fishing, desc);
}

MsgUIPopDontMoveTriggerTextEffect::MsgUIPopDontMoveTriggerTextEffect(const std::string& desc)
{
    // A boat held against its limit is pushed past it every few frames: the words rise once, and come again only
    // when the last of them has gone, as if the pool held one.
    const auto pool = GamePoolManager::instance().getPool(ePool::UITriggerDontMoveTextEffect);
    // A text still on show ends the message here, before the sound as well as the words.
    if (pool && !pool->getPopsList().empty())
        return;
    // The sound depends on the result, so it plays only together with a text that really appeared.
    if (floatText(ePool::UITriggerDontMoveTextEffect, eTriggerText::Fishing, desc))
        playSE(eResource::SeFail);
}

MsgUISetActiveByFishingPanel::MsgUISetActiveByFishingPanel(bool active, bool useFade)
{
    if (const auto hud = UIPlayScene::current())
        hud->setActiveMainPanelByFishing(active, useFade);
}

MsgUISetActiveByMovePanel::MsgUISetActiveByMovePanel(bool active, bool useFade)
{
    if (const auto hud = UIPlayScene::current())
        hud->setActiveMainPanelByMove(active, useFade);
}

MsgUIRefreshCarry::MsgUIRefreshCarry()
{
    // The HUD and the window are refreshed independently: either may be there without the other.
    if (const auto hud = UIPlayScene::current())
        hud->uiPlayTop().uiPlayInfo().refreshCarry();
    if (const auto window = carryWindow())
        window->refresh();
}

MsgUIRemoveAllCarryFish::MsgUIRemoveAllCarryFish()
{
    if (const auto window = carryWindow()) {
        // Items go first, so that the refresh works on the emptied window. The HUD's own carry
        // display is left to MsgUIRefreshCarry.
        window->removeItems();
        window->refresh();
    }
}

MsgUIRefreshQuestMini::MsgUIRefreshQuestMini()
{
    if (const auto hud = UIPlayScene::current())
        hud->uiPlayTop().uIQuestMini().refresh();
}

MsgUIRefreshSummonMini::MsgUIRefreshSummonMini()
{
    if (const auto hud = UIPlayScene::current())
        hud->uiPlayTop().uiSummonMini().refresh();
}

MsgUIRefreshBookMarker::MsgUIRefreshBookMarker()
{
    if (const auto hud = UIPlayScene::current())
        hud->uiPlayBottom().refreshBookMarker();
}

MsgUIRefreshFacebookMarker::MsgUIRefreshFacebookMarker()
{
    if (const auto hud = UIPlayScene::current())
        hud->uiPlayBottom().refreshFacebookMarker();
}

MsgUIRefreshFishnetMarker::MsgUIRefreshFishnetMarker()
{
    if (const auto hud = UIPlayScene::current())
        hud->uiPlayBottom().refreshFishnetMarker();
}

MsgUIRefreshCanAcquiresMarker::MsgUIRefreshCanAcquiresMarker()
{
    if (const auto hud = UIPlayScene::current()) {
        hud->uiPlayBottom().refreshShopMarker();
        hud->uiPlayBottom().refreshUpgradeMarker();
    }
    // Stands outside the test, so open windows update their markers even where there is no play
    // HUD.
    gameUI().refreshMarkers();
}
