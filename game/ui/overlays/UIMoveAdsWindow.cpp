/*
 * Trades an ad for a further move, as a window and as a fading button. In the window, a finished
 * ad sets a flag on the user and posts a message about it, then closes the window if it still
 * exists. The button is hidden from players who have no-ads.
 */
#include "game/ui/overlays/UIMoveAdsWindow.h"

#include "engine/scene/Tween.h"
#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/messages/Messages.h"

void UIMoveAdsWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields.handler("onMoveAds", [this] { onMoveAds(); });
}

void UIMoveAdsWindow::onMoveAds()
{
    GameAdsManager::instance().showAds(eAdsSystem::MoveMore, [self = Ref(this)](bool finished) {
        if (!finished)
            return;
        FirebaseAnalytics::logAdsReward(eAnalyticsParameterValue::AdsMoveMore);
        // The flag is set before the message is posted, so whoever handles it can already read the
        // new value.
        User::instance().userInfo().canAddtionalMove = true;
        post<MsgRefreshMoveEnd>();
        if (self)
            self->onClose();
    });
}

void UIMoveAds::describe(Fields& fields)
{
    fields("canvasGroup", m_canvasGroup);
    fields("btnMoveAds", m_btnMoveAds);
    fields.handler("onMoveMore", [this] { onMoveMore(); });
}

void UIMoveAds::initialize()
{
    object().setActive(!User::instance().userInfo().isNoAds());
}

void UIMoveAds::fade(bool shown, bool immediate)
{
    const float alpha = shown ? 1 : 0;
    // Clicks follow the new state at once, without waiting for the fade.
    m_btnMoveAds->setInteractable(shown);
    // A fade still running would go on writing the alpha and undo the value set below.
    killTweens(m_canvasGroup);
    // The gradual fade starts from the opposite end, not from the present alpha: showing runs from
    // 0 to 1, hiding from 1 to 0.
    if (immediate)
        m_canvasGroup->setAlpha(alpha);
    else
        TweenHelper::fadeCanvasGroup(m_canvasGroup, 1 - alpha, alpha, 1, false);
}

void UIMoveAds::onMoveMore()
{
    GameAdsManager::instance().showAds(eAdsSystem::MoveMore, [self = Ref(this)](bool) {
        if (self)
            self->hide(true);
    });
}
