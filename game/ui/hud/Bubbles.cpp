/*
 * Drives two HUD bubbles that show and hide by the alpha of a canvas group while their objects
 * stay active. The tip bubble cycles through its texts in a routine that restarts itself; the
 * other waits for setActive().
 */
#include "game/ui/hud/Bubbles.h"

#include "engine/scene/Tween.h"
#include "game/data/user/User.h"
#include "game/menus/shop/UIShopWindow.h"
#include "game/shell/constants/Names.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/world/play/PlayScene.h"

void UITipWordBubble::describe(Fields& fields)
{
    fields("text", m_text);
    fields("tipStringIds", m_tipStringIds);
}

void UITipWordBubble::whenCreated()
{
    Console::assertThat(m_text);
    m_canvasGroup = object().getOrAdd<CanvasGroup>();
    m_canvasGroup->setAlpha(0);
}

void UITipWordBubble::whenEnabled()
{
    run();
}

// Picks the text and steps the index at once, so a bubble that is disabled early goes on with the
// next tip. Three tips come in the order 0, 1, 2, 0. The old routine is stopped so that two never
// fade the same group.
void UITipWordBubble::run()
{
    if (m_tipStringIds.empty())
        return;
    m_text->setText(StringHelper::get(m_tipStringIds[m_curIndex]));
    m_curIndex = (m_curIndex + 1) % m_tipStringIds.size();
    m_coRun.stop();
    m_coRun = startRoutine(coRun());
}

// The fades run during the waits, so a round takes about 13 seconds: 5 hidden, 5 shown, 3 for
// fading out and resting.
Routine UITipWordBubble::coRun()
{
    constexpr float fadeTime = 0.25f;
    killTweens(m_canvasGroup);
    m_canvasGroup->setAlpha(0);
    co_await waitSeconds(5);
    // A running tutorial holds the tip back; it is checked again every 5 seconds.
    while (TutorialManager::instance().isRunning())
        co_await waitSeconds(5);
    TweenHelper::fadeCanvasGroup(m_canvasGroup, 0, 1, fadeTime, false);
    co_await waitSeconds(5);
    TweenHelper::fadeCanvasGroup(m_canvasGroup, 1, 0, fadeTime, false);
    co_await waitSeconds(3);
    run();
}

void UINoAdsBubble::describe(Fields& fields)
{
    fields("canvasGroup", m_canvasGroup);
    fields("imgIcon", m_imgIcon);
    fields.handler("onClick", [] { gameUI().openShopWindow({eShopTab::Special}); });
}

void UINoAdsBubble::whenCreated()
{
    Console::assertThat(m_canvasGroup && m_imgIcon);
    const char* icon =
        GameSettings::instance().app().language == eLanguage::Jp ? eSprite::IconNoadsJp : eSprite::IconNoads;
    m_imgIcon->setSprite(ResourceManager::instance().getSprite(icon));
}

// A request to show is granted only if ads are not already removed, the basic tutorial is done and
// this is no event play. These are read only here, so a later change needs another call.
void UINoAdsBubble::setActive(bool active)
{
    const bool shown = active && !User::instance().userInfo().isNoAds() && isTutorialCompleted(eTutorial::BasicEnd) &&
                       PlayScene::playType() != ePlayType::Event;
    m_canvasGroup->setAlpha(shown ? 1 : 0);
    // An invisible group could still catch touches, so this follows the alpha.
    m_canvasGroup->setBlocksTouches(shown);
    m_canvasGroup->setInteractable(shown);
}
