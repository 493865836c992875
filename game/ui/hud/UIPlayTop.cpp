/*
 * Fills and switches the HUD's top bar and counts the login streak. UIPlayInfo redraws the hold
 * and the streak from the user data when asked, and fillLoginGauge counts a login, lets the gauge
 * grow and then hands out the bait if the streak has earned it. UIPlayTop hides either the whole
 * bar or the part in the way of fishing, and both paths end in showInfo, where the tutorial's
 * condition sits. On event maps it also renews the remaining time each frame.
 */
#include "game/ui/hud/UIPlayTop.h"

#include "game/data/user/User.h"
#include "game/menus/settings/UIOptionWindow.h"
#include "game/menus/shop/UIShopWindow.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/constants/Names.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/chest/UIPlayChestNotificator.h"
#include "game/ui/hud/CountGauge.h"
#include "game/ui/hud/HudFade.h"
#include "game/ui/quest/UIQuestMini.h"
#include "game/ui/summon/UISummonMini.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/play/PlayScene.h"

namespace {

void grantLoginBait()
{
    gameUI().openImageToastWindow(StringHelper::get(eString::MsgGetLoginBonus), eSprite::IconGrade1);
    UserStatus& status = User::instance().userStatus();
    // Worked out again before saving, so that the new values are the ones stored.
    status.calculate();
    status.saveData();
    FirebaseAnalytics::logEvent(eAnalyticsEvent::EventGetLoginBait);
    // A bait size already chosen is kept; the default fills in where there is none.
    if (status.eBaitSize() == eSizeType::None)
        status.setBaitSize(status.eDefaultBaitSize());
}

} // namespace

void UIPlayInfo::describe(Fields& fields)
{
    fields("loginGauge", m_loginGauge);
    fields("loginCountText", m_loginCountText);
    fields("continousLoginPanel", m_continousLoginPanel);
    fields("carryGauge", m_carryGauge);
    fields("carryText", m_carryText);
    fields.handler("onOpenShopWindow", [] { gameUI().openShopWindow({eShopTab::Special}); });
    fields.handler("onOpenCarryWindow", [] { gameUI().openCarryWindow(); });
    fields.handler("onOpenContinuosLoginWindow", [] { gameUI().openContinuousLoginBaitWindow(); });
}

void UIPlayInfo::initialize()
{
    Console::assertThat(m_loginGauge && m_loginCountText && m_continousLoginPanel && m_carryGauge && m_carryText);
    refreshLogin();
    refreshCarry();
}

void UIPlayInfo::refreshCarry()
{
    User& user = User::instance();
    // A count of 7 with room for 10 shows "7/10" and fills 0.7 of the gauge. A limit of 0 leaves
    // it empty instead of dividing by zero.
    showCount(*m_carryText, *m_carryGauge, user.userCarry().count(), user.userStatus().maxCarry());
}

void UIPlayInfo::refreshLogin()
{
    const UserContinuousLoginBait& streak = User::instance().userContinuousLoginBait();
    // Once the reward has been had there is nothing left to count, so the panel goes and the gauge
    // is left alone.
    if (streak.isGetReward())
        m_continousLoginPanel->setActive(false);
    else
        showCount(*m_loginCountText, *m_loginGauge, streak.day(), streak.rewardDay());
}

void UIPlayInfo::fillLoginGauge(std::function<void(bool)> callback)
{
    UserContinuousLoginBait& streak = User::instance().userContinuousLoginBait();
    // At day 0 the login is counted without asking isLoginDone. From day 1 on it is counted when
    // isLoginDone is true, and a false one ends the call. The callback then hears false at once,
    // with no animation.
    if (streak.isGetReward() || (streak.day() > 0 && !streak.isLoginDone()))
        return invokeIfSet(callback, false);

    streak.doneLogin();
    // Read after doneLogin, so the gauge grows towards the new state: day 3 of 7 gives about 0.43.
    // Without the casts the division would be in whole numbers and give 0 until the last day.
    const float fill = static_cast<float>(streak.day()) / static_cast<float>(streak.rewardDay());
    TweenHelper::fillAmount(m_loginGauge, m_loginGauge->fillAmount(), fill, 0.8f, true, Ease::Linear, {},
                            [this, callback] {
                                // Refreshing waits until the gauge has grown, as it sets the fill
                                // outright and would skip the animation, or hide the panel when
                                // the reward is reached.
                                refreshLogin();
                                if (User::instance().userContinuousLoginBait().isGetReward())
                                    grantLoginBait();
                                invokeIfSet(callback, true);
                            });
}

void UIPlayTop::describe(Fields& fields)
{
    fields("uiPlayInfo", m_uiPlayInfo);
    fields("uiPlayChestNotificator", m_uiPlayChestNotificator);
    fields("uiQuestMini", m_uiQuestMini);
    fields("uiSummonMini", m_uiSummonMini);
    fields("objOption", m_objOption);
    fields("fishingPanelCanvasGroup", m_fishingPanelCanvasGroup);
    fields("textEventRemainTime", m_textEventRemainTime);
    fields.handler("onOpenOptionWindow", [] { gameUI().openOptionWindow({}); });
}

void UIPlayTop::whenCreated()
{
    Console::assertThat(m_uiPlayInfo && m_uiPlayChestNotificator && m_uiQuestMini && m_uiSummonMini && m_objOption &&
                        m_fishingPanelCanvasGroup && m_textEventRemainTime);
}

void UIPlayTop::initialize()
{
    UIPanel::initialize();
    m_uiPlayInfo->initialize();
    m_uiPlayChestNotificator->initialize();
    m_uiSummonMini->initialize();
    m_textEventRemainTime->object().setActive(PlayScene::playType() == ePlayType::Event);
    // Hides the bar at once until the Carry tutorial is done; without a fade the time passed is
    // not used.
    if (!isTutorialCompleted(eTutorial::Carry))
        setActivePanel(false, false, HudFadeTime);
}

void UIPlayTop::eachFrame()
{
    if (PlayScene::playType() == ePlayType::Event)
        m_textEventRemainTime->setText(User::instance().userEventMap().getRemainTime());
}

void UIPlayTop::setActivePanel(bool active, bool isFade, float fadeTime)
{
    switchHudPart(object(), active, isFade, fadeTime, [this](bool shown) {
        m_objOption->setActive(shown);
        m_uiPlayChestNotificator->object().setActive(shown);
        m_uiSummonMini->object().setActive(shown);
        showInfo(shown);
    });
}

void UIPlayTop::setActivePanelByFishing(bool active, bool isFade, float fadeTime)
{
    switchHudPart(m_fishingPanelCanvasGroup->object(), active, isFade, fadeTime,
                  [this](bool shown) { showInfo(shown); });
    // Told directly and not from the callback, so it reacts at the start of a fade out, not at its
    // end.
    m_uiPlayChestNotificator->interactable(active, isFade, HudFadeTime);
}

void UIPlayTop::showInfo(bool shown)
{
    m_uiPlayInfo->object().setActive(shown && isTutorialCompleted(eTutorial::Carry));
}
