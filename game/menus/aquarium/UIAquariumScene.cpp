/*
 * Runs the controls laid over the aquarium: a panel with the safe, the slots and the buttons, on a
 * canvas that is shown or hidden as a whole. The scene initializes the panel, which in turn
 * initializes the safe and the slots. Most buttons just open a window or leave the scene; sharing
 * starts a routine that asks for the HUD to be hidden, takes a picture and hands it to a window.
 */
#include "game/menus/aquarium/UIAquariumScene.h"

#include "engine/graphics/Display.h"
#include "engine/ui/Canvas.h"
#include "game/menus/settings/UIScreenShotWindow.h"
#include "game/menus/shop/UIShopWindow.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GamePoolManager.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/hud/HudFade.h"
#include "game/ui/overlays/UIAreaTitle.h"
#include "game/world/aquarium/AquariumScene.h"

void UIAquariumPanel::describe(Fields& fields)
{
    fields("screenShotLogo", m_screenShotLogo);
    fields("uiAquariumSafe", m_uiAquariumSafe);
    fields("uiAquariumSlots", m_uiAquariumSlots);
    fields("topControls", m_topControls);
    fields.handler("onExit", [] { AquariumScene::current()->leave(); });
    fields.handler("onOpenShop", [] { gameUI().openShopWindow({eShopTab::Special}); });
    fields.handler("onOpenTip", [] { gameUI().openAquariumTipWindow(); });
    fields.handler("onOpendDecoMode", [] { gameUI().openAquariumDecoWindow(); });
    fields.handler("onOpenShare", [this] { onOpenShare(); });
}

void UIAquariumPanel::initialize()
{
    UIPanel::initialize();
    m_uiAquariumSafe->initialize();
    m_uiAquariumSlots->initialize();
}

std::vector<Rect> UIAquariumPanel::topScreenRects() const
{
    Canvas& canvas = *Canvas::rootOf(object());
    std::vector<Rect> rects;
    for (const Ref<Widget>& control : m_topControls) {
        const Rect covered = control->worldRect();
        // Converting the lower left and upper right corners is enough to get the control's
        // rectangle on the screen.
        rects.push_back(Rect::between(canvas.worldToScreen(covered.min()), canvas.worldToScreen(covered.max())));
    }
    return rects;
}

void UIAquariumPanel::onOpenShare()
{
    if (!m_isCapturing)
        startRoutine(coScreenShot());
}

Routine UIAquariumPanel::coScreenShot()
{
    // Set before the first wait and cleared at the end, so that another tap during the capture
    // starts no second routine.
    m_isCapturing = true;
    post<MsgUISetActiveMainPanel>(false, false);
    // The logo goes on before the wait, so that it is there when the frame ends, and off again
    // once the picture is taken.
    m_screenShotLogo->setActive(true);
    co_await endOfFrame();

    // Neither coins nor the mark of the tap that asked for the picture belong in it.
    for (const char* effect : {ePool::GoldCollectEffect, ePool::TapEffect})
        GamePoolManager::instance().getPool(effect)->Dispose();
    Picture picture = Display::current().captureScreen();
    m_screenShotLogo->setActive(false);
    gameUI().openScreenShotWindow({std::move(picture)});
    m_isCapturing = false;
}

Ref<UIAquariumScene> UIAquariumScene::current()
{
    return GameSceneManager::instance().getCurrentUI<UIAquariumScene>();
}

void UIAquariumScene::describe(Fields& fields)
{
    UIScene::describe(fields);
    fields("mainCanvas", m_mainCanvas);
    fields("uiAreaTitle", m_uiAreaTitle);
    fields("uiAquariumPanel", m_uiAquariumPanel);
}

void UIAquariumScene::initialize()
{
    UIScene::initialize();
    m_uiAquariumPanel->initialize();
    m_uiAreaTitle->run(eAreaType::Aquarium);
}

void UIAquariumScene::setActiveMainPanel(bool active, bool isFade)
{
    CanvasGroup& group = m_mainCanvas->object().getOrAdd<CanvasGroup>();
    if (!isFade) {
        // A fade still under way would go on changing the alpha that is set next. The alpha
        // returns to 1 even for hiding, because here the canvas switch alone decides what is seen.
        killTweens(group);
        group.setAlpha(1);
        m_mainCanvas->setEnabled(active);
    } else if (active) {
        // The canvas has to be on before the fade starts, or the fade would run unseen.
        m_mainCanvas->setEnabled(true);
        TweenHelper::fadeCanvasGroup(Ref(group), 0, 1, HudFadeTime, false);
    } else {
        // The canvas stays on until the alpha has reached 0; switching it off now would cut the
        // fade short.
        TweenHelper::fadeCanvasGroup(Ref(group), 1, 0, HudFadeTime, false, Ease::Linear, {},
                                     [this] { m_mainCanvas->setEnabled(false); });
    }
}
