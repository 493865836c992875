/*
 * Tells the player how much gold is missing and offers two ways to get some: the shop's Special
 * tab or a rewarded ad. The ad follows the ShopFreeGold placement, whose cool-down is shared with
 * the shop, so a payment here also refreshes an open shop. A routine shows the remaining time and
 * brings the button back when it runs out.
 */
#include "game/menus/shop/UINotEnoughGoldWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/menus/shop/GoldForAds.h"
#include "game/menus/shop/UIShopWindow.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/widgets/AdButton.h"

namespace {

const GoldForAds FreeGold(eAdsSystem::ShopFreeGold);

// The reward is reached through the placement's row in the ad table, so the range shown and the
// range paid come from the same place.
const RewardRow& freeGoldReward()
{
    return rowOf<RewardRow>(rowOf<AdsSystemRow>(static_cast<int>(eAdsSystem::ShopFreeGold)).rewardId);
}

} // namespace

void UINotEnoughGoldWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("textAdsRemainTime", m_textAdsRemainTime);
    fields("textReward", m_textReward);
    fields("textDesc", m_textDesc);
    fields("objAdsButton", m_objAdsButton);
    fields("objAdsLoadingPanel", m_objAdsLoadingPanel);
    fields("objYesButton", m_objYesButton);
    fields("objNoButton", m_objNoButton);
    fields("objConfirmButton", m_objConfirmButton);
    fields.handler("onClickYes", [this] { onClickYes(); });
    fields.handler("onAdsGold", [this] { onAdsGold(); });
}

void UINotEnoughGoldWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_textAdsRemainTime && m_textReward && m_textDesc && m_objAdsButton && m_objAdsLoadingPanel);
    Console::assertThat(m_objYesButton && m_objNoButton && m_objConfirmButton);
}

// Restarts the countdown when an open window is enabled again. While it is not open, the start is
// left to initialize.
void UINotEnoughGoldWindow::whenEnabled()
{
    m_textAdsRemainTime->setText("");
    if (isOpen())
        startRoutine(coUpdate());
}

void UINotEnoughGoldWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    const std::int64_t missing = createData->as<UINotEnoughGoldWindowCreateData>().notEnoughGold;
    TextExtension::setText(m_textDesc,
                           StringHelper::get(eString::MsgNotEnoughGold, ExtensionHelper::longComma(missing)) + '\n' +
                               StringHelper::get(eString::AskGoToShop));
    const RewardRow& reward = freeGoldReward();
    m_textReward->setText(
        format("{0} ~ {1}", ExtensionHelper::intComma(reward.minCount), ExtensionHelper::intComma(reward.maxCount)));
    refreshAdsButtons();
    startRoutine(coUpdate());
}

void UINotEnoughGoldWindow::refreshAdsButtons()
{
    // needsAd is false both during a cool-down and for a user without ads, so the next two steps
    // tell these apart: a cool-down makes the button inactive to touch, and a user without ads
    // does not see it. Hiding comes last so that it overrides the helper.
    refreshAdButton(*this, m_objAdsButton, m_objAdsLoadingPanel, FreeGold.needsAd());
    m_objAdsButton->get<Button>()->setInteractable(!FreeGold.isCoolingDown());
    if (User::instance().userInfo().isNoAds())
        m_objAdsButton->setActive(false);
}

Routine UINotEnoughGoldWindow::coUpdate()
{
    // With no cool-down there is nothing to count, and the buttons stay as initialize left them.
    if (!FreeGold.isCoolingDown())
        co_return;
    while (FreeGold.isCoolingDown()) {
        m_textAdsRemainTime->setText(*FreeGold.remainingTime());
        co_await nextFrame();
    }
    // The cool-down has just run out, so the text goes and the ad button is worked out afresh.
    m_textAdsRemainTime->setText("");
    refreshAdsButtons();
}

void UINotEnoughGoldWindow::onAdsGold()
{
    if (FreeGold.isCoolingDown())
        return;
    // The answer may come after the window has gone, so self is tested at each use. Logging and
    // paying do not depend on it, and a finished ad pays in either case. An unfinished one pays
    // nothing and just refreshes the buttons.
    GameAdsManager::instance().showAds(eAdsSystem::ShopFreeGold, [self = Ref(this)](bool finished) {
        if (!finished) {
            if (self)
                self->refreshAdsButtons();
            return;
        }
        // The gold's toast takes this window's place, and puts the window below and the HUD back when it goes.
        if (self)
            self->onCloseImmediate();
        FreeGold.logWatched();
        FreeGold.pay(freeGoldReward());
        // An open shop has a row for the same placement, and it must pick up the cool-down that
        // pay may have started.
        if (const Ref<UIShopWindow> shop = UIShopWindow::current())
            shop->refresh();
    });
}

void UINotEnoughGoldWindow::onClickYes()
{
    const Ref<UINotEnoughGoldWindow> self = this;
    // An open shop only has to change its tab. A new one is given this window's m_prevWindow, so
    // that it takes over the same window below.
    if (const Ref<UIShopWindow> shop = UIShopWindow::current()) {
        shop->setTab(eShopTab::Special);
    } else {
        UIShopWindowCreateData options(eShopTab::Special);
        options.prevWindow = m_prevWindow;
        gameUI().openShopWindow(options);
    }
    // With no window below, the shop has replaced this one.
    if (self)
        onClose();
}
