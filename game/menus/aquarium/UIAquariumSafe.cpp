/*
 * Shows the gold waiting in the current aquarium's safe and the time until the fish can be fed
 * again, and handles the buttons for both. The figures are read afresh in each frame, while
 * refresh() sets only what depends on ads and has to be called when that changes. Feeding ends in
 * feed(), at once for a player without ads and otherwise after a rewarded ad. The helpers look up
 * the aquarium's id at each call, so they follow the player from one aquarium to another.
 */
#include "game/menus/aquarium/UIAquariumSafe.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/analytics/AnalyticsNames.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GamePoolManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/widgets/AdButton.h"
#include "game/world/aquarium/AquariumFieldMap.h"

namespace {

constexpr float EmptySafeAlpha = 0.5f;

int aquariumId()
{
    return User::instance().userInfo().curAquariumId;
}

UserAquarium& aquarium()
{
    return User::instance().userAquarium();
}

/// It runs for as long as the fish want no more food.
std::shared_ptr<ScheduleWork> feedWork()
{
    return GameSchedulerManager::instance().GetScheduleWork(eScheduler::AdsAquariumFeed, aquariumId());
}

/// Food that was still falling when the game was left would go on falling after the absence, to fish that are hungry
/// again: it lasts no longer than the feeding that it shows.
void clearFood()
{
    if (const auto pool = GamePoolManager::instance().getPool(ePool::FeedEffect))
        for (const Ref<KLib::BasePool>& food : pool->getPopsList())
            food->Dispose();
}

void feed()
{
    aquarium().reviveScheduler(aquariumId());
    post<MsgUIRefreshAquariumFish>();
    // Without a current aquarium map the feeding still counts; only the coin animation and the
    // falling food are left out.
    if (const Ref<AquariumFieldMap> map = AquariumFieldMap::current()) {
        map->reviveCoinAni();
        GamePoolManager::instance().pop<GameBasePool>(ePool::FeedEffect);
    }
}

} // namespace

void UIAquariumSafe::describe(Fields& fields)
{
    fields("textGold", m_textGold);
    fields("textFeedTime", m_textFeedTime);
    fields("objAdsFeedIcon", m_objAdsFeedIcon);
    fields("btnCollect", m_btnCollect);
    fields("objAdsLoadingPanel", m_objAdsLoadingPanel);
    fields("objAdsFeedButton", m_objAdsFeedButton);
    fields.handler("onAdsFeed", [this] { onAdsFeed(); });
    fields.handler("onCollect", [this] { onCollect(); });
}

void UIAquariumSafe::whenCreated()
{
    Console::assertThat(m_textGold && m_textFeedTime && m_objAdsFeedIcon && m_btnCollect && m_objAdsLoadingPanel &&
                        m_objAdsFeedButton);
}

void UIAquariumSafe::refresh()
{
    const bool isNoAds = User::instance().userInfo().isNoAds();
    m_objAdsFeedIcon->setActive(!isNoAds);
    // Without the icon the label moves to x = 0 and keeps its y.
    if (isNoAds) {
        const Ref<Widget> label = m_textFeedTime->object().get<Widget>();
        label->setAnchoredPosition({0, label->anchoredPosition().y});
    }
    // The ad button depends on both conditions: the player still sees ads, and no feeding is
    // running.
    refreshAdButton(*this, m_objAdsFeedButton, m_objAdsLoadingPanel, !isNoAds && !feedWork());
}

void UIAquariumSafe::eachFrame()
{
    const std::int64_t gold = aquarium().getSafeGold(aquariumId());
    m_textGold->setText(ExtensionHelper::longComma(gold));
    // An empty safe leaves the button dimmed and without effect until the first gold arrives.
    m_btnCollect->setInteractable(gold > 0);
    m_btnCollect->object().getOrAdd<CanvasGroup>().setAlpha(gold > 0 ? 1 : EmptySafeAlpha);

    const auto fed = feedWork();
    if (!fed)
        clearFood();
    // Should the remaining time drop below zero, the label shows zero. Once the work is gone, the
    // label invites the player to feed instead.
    m_textFeedTime->setText(fed ? TimeHelper::timeSpan_MMSS(std::max(fed->RemainingTime(), TimeSpan()))
                                : StringHelper::get(eString::Feeding));
}

void UIAquariumSafe::onAdsFeed()
{
    // The refusals come before the ad, so that nobody watches one for fish that are still fed or
    // for an aquarium without fish.
    if (feedWork())
        return;
    if (aquarium().isFishEmpty(aquariumId()))
        return gameUI().openToastWindow(StringHelper::get(eString::AquariumEmpty));
    if (User::instance().userInfo().isNoAds())
        return feed();

    // The reward is granted even if the panel is gone when the ad ends, because feed() needs
    // nothing from it. Only the refresh depends on self, and it also follows an ad that brought no
    // reward.
    GameAdsManager::instance().showAds(eAdsSystem::AquariumFeed, [self = Ref(this)](bool isRewarded) {
        if (isRewarded) {
            FirebaseAnalytics::logAdsReward(eAnalyticsParameterValue::AdsRewardFeed);
            feed();
        }
        if (self)
            self->refresh();
    });
}

void UIAquariumSafe::onCollect()
{
    // The amount is read again at the tap, so an empty safe brings neither a collection nor a
    // toast.
    if (aquarium().getSafeGold(aquariumId()) <= 0)
        return;
    aquarium().collectGold(aquariumId());
    gameUI().openToastWindow(StringHelper::get(eString::CollectComplete));
}
