/*
 * Directs the HUD of the play scene: it sets up the panels, holds them back at the start, and
 * hides different sets of them for windows, sailing and casting. setActiveMainPanel works on the
 * one canvas group for the whole HUD, while the other two switch the bars through setActiveBars.
 * Tutorial progress is asked again at each showing of the bars, so a step completed in the
 * meantime takes effect the next time they are shown.
 */
#include "game/ui/hud/UIPlayScene.h"

#include "engine/scene/Tween.h"
#include "engine/ui/UiTree.h"
#include "game/data/user/User.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/ui/chest/UIPlayChestNotificator.h"
#include "game/ui/hud/Bubbles.h"
#include "game/ui/hud/HudFade.h"
#include "game/ui/overlays/UIAreaTitle.h"
#include "game/ui/radar/UIPlayRadarButton.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Player.h"

void UIMoveGuide::describe(Fields& fields)
{
    fields("objRight", m_objRight);
    fields("objLeft", m_objLeft);
}

void UIMoveGuide::refresh()
{
    UserInfo& info = User::instance().userInfo();
    if (info.isShowedMoveGuide)
        return object().setActive(false);
    const Ref<PlayScene> scene = PlayScene::current();
    if (!scene)
        return;
    // The flag is set before the arrows are, so the first call after the Carry tutorial still
    // updates them, and the next one hides the guide.
    info.isShowedMoveGuide = isTutorialCompleted(eTutorial::Carry);
    const float x = scene->player().position().x;
    // At x 0 the right arrow shows alone, at the far end the left one, and in between both. The
    // extra test for 0 keeps the right arrow even if the far end is 0 too.
    m_objLeft->setActive(x != 0);
    m_objRight->setActive(x == 0 || x != scene->player().boatMoveEndPosX());
}

Ref<UIPlayScene> UIPlayScene::current()
{
    return GameSceneManager::instance().getCurrentUI<UIPlayScene>();
}

void UIPlayScene::describe(Fields& fields)
{
    UIScene::describe(fields);
    fields("mainCanvasGroup", m_mainCanvasGroup);
    fields("objScreenBlock", m_objScreenBlock);
    fields("uiPlayTop", m_uiPlayTop);
    fields("uiPlayBottom", m_uiPlayBottom);
    fields("gainItemHolder", m_gainItemHolder);
    fields("triggerTextHolder", m_triggerTextHolder);
    fields("uiPlayCastingPowerGauge", m_uiPlayCastingPowerGauge);
    fields("uiMoveTouchPanel", m_uiMoveTouchPanel);
    fields("uiWaterDepth", m_uiWaterDepth);
    fields("uiPlayRadarButton", m_uiPlayRadarButton);
    fields("uiTitle", m_uiTitle);
    fields("uiAreaTitle", m_uiAreaTitle);
    fields("uiTipWordBubble", m_uiTipWordBubble);
    fields("uiMoveGuide", m_uiMoveGuide);
    fields("uiNoadsBubble", m_uiNoadsBubble);
}

void UIPlayScene::whenCreated()
{
    Console::assertThat(m_mainCanvasGroup && m_objScreenBlock && m_uiPlayTop && m_uiPlayBottom && m_gainItemHolder &&
                        m_triggerTextHolder && m_uiPlayCastingPowerGauge && m_uiMoveTouchPanel && m_uiWaterDepth &&
                        m_uiPlayRadarButton && m_uiTitle && m_uiAreaTitle && m_uiTipWordBubble && m_uiMoveGuide &&
                        m_uiNoadsBubble);
}

void UIPlayScene::initialize()
{
    UIScene::initialize();
    m_uiPlayTop->initialize();
    m_uiPlayBottom->initialize();
    m_uiPlayRadarButton->initialize();
    // Follows the panels' own initialize, because it already reaches into both bars.
    setActiveMainPanel(false, false);
    // It waits unseen through the opening pan, which leaves the time to make its art ready: so it comes in whole.
    prepareUi(m_mainCanvasGroup->object());
    m_uiWaterDepth->setActive(false);
    if (PlayScene::playType() == ePlayType::Event)
        m_uiAreaTitle->run(eAreaType::EventMap);
    else
        m_uiAreaTitle->setActive(false);
    m_uiPlayCastingPowerGauge->object().setActive(false);
    if (!isTutorialCompleted(eTutorial::Carry))
        m_uiMoveGuide->object().setActive(false);
}

void UIPlayScene::setActiveMainPanel(bool active, bool isFade)
{
    // Without a fade switchHudPart leaves the alpha alone, so it is set here. The tweens are ended
    // first, or a fade still under way could write over it.
    if (!isFade) {
        killTweens(m_mainCanvasGroup);
        m_mainCanvasGroup->setAlpha(active ? 1 : 0);
    }
    switchHudPart(m_mainCanvasGroup->object(), active, isFade, HudFadeTime,
                  [this](bool shown) { m_uiPlayBottom->uiPlayFishingButton().setActiveEffect(shown); });
    m_uiPlayTop->uiPlayChestNotificator().interactable(active, false, HudFadeTime);
    // Switched at once, so on a fade out the bubble is gone before the rest has faded.
    m_uiNoadsBubble->setActive(active);
}

void UIPlayScene::setActiveMainPanelByMove(bool active, bool isFade)
{
    setActiveBars(active, isFade);
    // Sailing also takes away the fishing button, which a cast keeps. It does not wait for the
    // bars to fade.
    m_uiPlayBottom->uiPlayFishingButton().setActive(active);
}

void UIPlayScene::setActiveMainPanelByFishing(bool active, bool isFade)
{
    setActiveBars(active, isFade);
    m_uiTipWordBubble->object().setActive(active);
    m_uiNoadsBubble->setActive(active);
}

void UIPlayScene::setActiveBars(bool active, bool isFade)
{
    m_uiPlayBottom->setActivePanelByFishing(active, isFade, HudFadeTime);
    m_uiPlayTop->setActivePanelByFishing(active, isFade, HudFadeTime);
    // The guide has no fade, and its arrows are left to refresh.
    m_uiMoveGuide->object().setActive(active && isTutorialCompleted(eTutorial::Carry));
}
