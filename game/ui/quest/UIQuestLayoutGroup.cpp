/*
 * Builds one card for each quest slot and keeps it in step with the user's quests. A card reads
 * its slot's quest, waits for an ad to load unless the player has no-ads, and then shows one of
 * three buttons. Taking the reward pays gold and draws a new quest; the two ad buttons go through
 * grantForAd to swap the quest or complete it. Every such change ends by refreshing all cards
 * through the parent list.
 */
#include "game/ui/quest/UIQuestLayoutGroup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/user/User.h"
#include "game/menus/shop/Payments.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/carry/UIFishLayoutGroup.h"

namespace {

UserQuest& quests()
{
    return User::instance().userQuest();
}

void replaceQuest(eQuestSlot slot)
{
    // The quest is swapped before the message goes out, so that the book marker is redrawn from
    // the new one.
    quests().refreshQuest(slot);
    quests().isShowedToast = false;
    post<MsgUIRefreshBookMarker>();
}

/// Grants after an ad, or at once with no-ads; whatever the outcome, the cards then show it.
void grantForAd(Ref<UIQuestLayoutGroupItem> card, eAdsSystem placement, const char* reward, Action grant)
{
    // No ad is shown on this path, so no ad reward is logged either.
    if (User::instance().userInfo().isNoAds()) {
        grant();
        return card->refreshAllByData();
    }
    // Everything is captured by value because the ad outlives this call. The grant does not depend
    // on the card; only the refresh does. The reward text is kept as a bare pointer, so it must
    // stay alive until the ad ends.
    GameAdsManager::instance().showAds(placement, [=](bool finished) {
        if (finished) {
            FirebaseAnalytics::logAdsReward(reward);
            grant();
        }
        if (card)
            card->refreshAllByData();
    });
}

} // namespace

void UIQuestLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("textReward", m_textReward);
    fields("textQuestName", m_textQuestName);
    fields("textDesc", m_textDesc);
    fields("uiFishLayoutGroup", m_uiFishLayoutGroup);
    fields("btnSkip", m_btnSkip);
    fields("btnGetReward", m_btnGetReward);
    fields("btnComplete", m_btnComplete);
    fields("objAdsLoadingPanel", m_objAdsLoadingPanel);
    fields("objAdsSkipIcon", m_objAdsSkipIcon);
    fields("objAdsCompleteIcon", m_objAdsCompleteIcon);
    fields.handler("onGetReward", [this] { onGetReward(); });
    fields.handler("onAdSkip", [this] { onAdSkip(); });
    fields.handler("onAdsComplete", [this] { onAdsComplete(); });
}

void UIQuestLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    // The cast throws std::bad_cast for any other create data.
    const eQuestSlot slot = dynamic_cast<const UIQuestLayoutGroupItemCreateData&>(createData)._eQuestSlot;
    // Must be set up before refreshByData, which refreshes this fish list first.
    m_uiFishLayoutGroup->initialize(UIFishLayoutGroupCreateData(UIFishLayoutGroup::eType::Quest, slot));
    refreshByData(slot);
}

void UIQuestLayoutGroupItem::Dispose(bool disposing)
{
    // The card lives on in its pool, out of the list.
    m_parent = nullptr;
    m_uiFishLayoutGroup->Dispose(disposing);
    UILayoutGroupItem::Dispose(disposing);
}

void UIQuestLayoutGroupItem::refreshByData(eQuestSlot eSlot)
{
    m_uiFishLayoutGroup->refresh();
    // Points into the quest table. Until this has run once the pointer is null, and questRow() and
    // the button handlers must not be used.
    m_questRow = &rowOf<QuestRow>(quests().getQuestId(eSlot));
    m_textReward->setText(ExtensionHelper::intComma(m_questRow->reward));
    TextExtension::setText(m_textQuestName, StringHelper::get(m_questRow->nameId));
    TextExtension::setText(m_textDesc, StringHelper::get(m_questRow->descId));

    // All three stay hidden until refreshButtons picks one, which with ads happens only after the
    // loading callback.
    for (const Ref<Button>& button : {m_btnSkip, m_btnGetReward, m_btnComplete})
        button->object().setActive(false);
    const bool hasAds = !User::instance().userInfo().isNoAds();
    for (const Ref<Object>& adsOnly : {m_objAdsLoadingPanel, m_objAdsSkipIcon, m_objAdsCompleteIcon})
        adsOnly->setActive(hasAds);

    GameAdsManager& ads = GameAdsManager::instance();
    // Drops the wait left from an earlier refresh, so that a card has at most one pending.
    ads.stopRewardLoaded(*this);
    if (!hasAds)
        return refreshButtons(eSlot);
    // The result is not looked at: however loading ended, the panel gives way to the buttons.
    ads.asyncRewardLoaded(*this, [this, eSlot](GameAdsManager::eAdsLoadResult) {
        m_objAdsLoadingPanel->setActive(false);
        refreshButtons(eSlot);
    });
}

void UIQuestLayoutGroupItem::refreshButtons(eQuestSlot eSlot)
{
    const bool isDone = quests().isCompleted(eSlot);
    // A normal quest with one left to go can be finished by an ad; with two left it can only be
    // skipped. Hard quests never get this offer. The three conditions exclude each other, so
    // exactly one button shows.
    const bool isNearlyDone = !isDone && eSlot == eQuestSlot::Normal && quests().getRemainCount(eSlot) < 2;
    m_btnGetReward->object().setActive(isDone);
    m_btnComplete->object().setActive(isNearlyDone);
    m_btnSkip->object().setActive(!isDone && !isNearlyDone);
}

void UIQuestLayoutGroupItem::refreshAllByData()
{
    // After Dispose has cleared the parent there is no list, and a late ad result refreshes
    // nothing.
    if (const auto list = m_parent.as<UIQuestLayoutGroup>())
        list->refreshByDatas();
}

void UIQuestLayoutGroupItem::completeQuest()
{
    replaceQuest(m_questRow->eQuestSlot);
    refreshAllByData();
}

void UIQuestLayoutGroupItem::onGetReward()
{
    // Asks the quest data again, so a press that comes after the quest was replaced is not paid
    // for the old one.
    if (!quests().isCompleted(m_questRow->eQuestSlot))
        return;
    // The gold must be paid first: completeQuest refreshes the card, and m_questRow then points to
    // the new quest with its own reward.
    grantGold(m_questRow->reward);
    completeQuest();
}

void UIQuestLayoutGroupItem::onAdSkip()
{
    // The slot is copied now, because the card may show something else or be gone when the ad
    // ends.
    grantForAd(this, eAdsSystem::SkipQuest, eAnalyticsParameterValue::AdsRewardQuestSkip,
               [slot = m_questRow->eQuestSlot] {
                   gameUI().openToastWindow(StringHelper::get(eString::MsgChangedQuest));
                   replaceQuest(slot);
               });
}

void UIQuestLayoutGroupItem::onAdsComplete()
{
    // This pays no gold. It marks the quest complete, and the refreshed card then offers the
    // reward button, which leads to onGetReward.
    grantForAd(this, eAdsSystem::CompleteQuest, eAnalyticsParameterValue::AdsRewardQuestComplete,
               [slot = m_questRow->eQuestSlot] {
                   quests().completeQuest(slot);
                   post<MsgUIRefreshBookMarker>();
               });
}

void UIQuestLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    // Repeated calls keep the cards as they are; after Dispose has cleared the flag, the next call
    // builds them anew.
    if (std::exchange(m_initialized, true))
        return;
    UILayoutGroup::initialize(createData);
    for (const eQuestSlot slot : {eQuestSlot::Normal, eQuestSlot::Hard})
        addPoolItem<UIQuestLayoutGroupItem>(UIQuestLayoutGroupItemCreateData(slot));
}

void UIQuestLayoutGroup::Dispose(bool disposing)
{
    m_initialized = false;
    UILayoutGroup::Dispose(disposing);
}

void UIQuestLayoutGroup::refreshByDatas()
{
    // The slot is read from the card's present row before refreshByData replaces that row.
    for (const auto& card : items<UIQuestLayoutGroupItem>())
        card->refreshByData(card->questRow().eQuestSlot);
}
