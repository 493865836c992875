/*
 * Runs the window of the fish hold: initialize sets up the list and enters sell mode, refresh
 * copies counts and prices from the user data into the labels, and setMode crossfades between the
 * sell and send panels. The sale itself is a free function that works on the User singleton and
 * looks the window up only to clear its list. A direct sale then starts a cool-down and updates
 * the buttons, while a sale for an ad runs from the ad's callback and does neither.
 */
#include "game/ui/carry/UICarryWindow.h"

#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/carry/UIFishDialog.h"
#include "game/ui/hud/CountGauge.h"
#include "game/ui/hud/UIPlayBottom.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/fishing/FishingManager.h"
#include "game/world/play/PlayScene.h"

namespace {

UserCarry& hold()
{
    return User::instance().userCarry();
}

// Null while the window is closed, so callers test the result: the ad and scheduler callbacks can
// run at such a time.
Ref<UICarryWindow> openWindow()
{
    return gameUI().getWindowByPath<UICarryWindow>(eWindow::CarryWindow);
}

/// Needs no window, so a sale for an ad is paid even when the window has closed meanwhile. A wallet that cannot take
/// the whole price keeps the fish in the hold. False when nothing was sold.
bool sellHold()
{
    const auto sum = static_cast<float>(hold().getPrice());
    // The cast drops the fraction: a hold worth 10 with a crew rate of 0.25 gives 10 + 2.5 = 12.5
    // and pays 12.
    const auto price = static_cast<std::int64_t>(sum + sum * crewGoldBonusRate());
    UserCurrency& wallet = User::instance().userCurrency();
    if (!wallet.canIncreaseGold(price)) {
        gameUI().openToastWindow(StringHelper::get(eString::NoMoreSell));
        return false;
    }
    wallet.increaseGold(price);
    // Comes after the price was read from the hold, so the payment is for the fish as they were
    // before the sale.
    hold().sellFish();
    if (const auto window = openWindow())
        window->removeItems();
    // Stands outside the test for the window, so it is posted for a sale that ends after the
    // window has closed too.
    post<MsgUIRefreshCarry>();
    return true;
}

// Starts no timer without a table row for this ad, for a user without ads, or while the current
// play scene is in port. With no play scene the port test is skipped and the timer does start.
void startSellCoolDown()
{
    const auto* row = tryRowOf<AdsSystemRow>(static_cast<int>(eAdsSystem::SellCarryFish));
    const Ref<PlayScene> scene = PlayScene::current();
    if (!row || User::instance().userInfo().isNoAds() || (scene && scene->fishingMgr().isInPort()))
        return;
    GameSchedulerManager::instance().CreateScheduler(eScheduler::AdsSellCarry, GameSchedulerManager::SellCarryKey,
                                                     TimeHelper::now(), TimeSpan::fromSeconds(row->intervalTime),
                                                     [](int) {
                                                         // Looks the window up when the timer fires instead
                                                         // of capturing it at the start, because it may have
                                                         // closed or been opened anew since.
                                                         if (const auto window = openWindow())
                                                             window->refreshSellMode();
                                                     });
}

} // namespace

void UICarryWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("objSellPanel", m_objSellPanel);
    fields("objSendPanel", m_objSendPanel);
    fields("textCarryGauge", m_textCarryGauge);
    fields("imgCarryGauge", m_imgCarryGauge);
    fields("textSendCarryGauge", m_textSendCarryGauge);
    fields("imgSendCarryGauge", m_imgSendCarryGauge);
    fields("textSendAquriumGauge", m_textSendAquriumGauge);
    fields("imgSendAquariumGauge", m_imgSendAquariumGauge);
    fields("textPrice", m_textPrice);
    fields("textBonusPrice", m_textBonusPrice);
    fields("textEmpty", m_textEmpty);
    fields("btnSell", m_btnSell);
    fields("btnAdsSell", m_btnAdsSell);
    fields("btnSendAquarium", m_btnSendAquarium);
    fields("uiFishLayoutGroup", m_uiFishLayoutGroup);
    fields("objAquariumMarker", m_objAquariumMarker);
    // These handlers capture the window; onOpenAquarium below needs nothing from it and captures
    // nothing.
    fields.handler("onSell", [this] { onSell(); });
    fields.handler("onAdsSell", [this] { onAdsSell(); });
    fields.handler("onSendAquarium", [this] { onSendAquarium(); });
    fields.handler("onCancel", [this] { onCancel(); });
    fields.handler("onOpenAquarium", [] { SceneHelper::loadScenePlayToAquarium(); });
}

// Asserts every reference that describe binds in this class, since the methods below use them
// without null tests. A new required field belongs in both places.
void UICarryWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_objSellPanel && m_objSendPanel && m_textCarryGauge && m_imgCarryGauge &&
                        m_textSendCarryGauge && m_imgSendCarryGauge && m_textSendAquriumGauge &&
                        m_imgSendAquariumGauge && m_textPrice && m_textBonusPrice && m_textEmpty && m_btnSell &&
                        m_btnAdsSell && m_btnSendAquarium && m_uiFishLayoutGroup && m_objAquariumMarker);
}

void UICarryWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    m_uiFishLayoutGroup->initialize(UIFishLayoutGroupCreateData(UIFishLayoutGroup::eType::Carry));
    // Goes through setMode although m_eMode already starts as Sell, because the send panel must
    // also be faded out and switched off.
    setMode(eMode::Sell);
    refresh();
    refreshMarker();
    if (hold().count() > 0)
        TutorialManager::instance().runTutorial(eTutorial::Fishnet);
}

// Undoes initialize in reverse: the list first, the base window last.
void UICarryWindow::Dispose(bool disposing)
{
    m_uiFishLayoutGroup->Dispose();
    UIGameWindow::Dispose(disposing);
}

void UICarryWindow::refresh()
{
    User& user = User::instance();
    const int aquariumId = user.userInfo().curAquariumId;
    showCount(*m_textCarryGauge, *m_imgCarryGauge, hold().count(), user.userStatus().maxCarry());
    // Each panel has its own gauge for the hold. Filling both here keeps them right when setMode
    // swaps the panels, as it does not call refresh.
    showCount(*m_textSendCarryGauge, *m_imgSendCarryGauge, hold().count(), user.userStatus().maxCarry());
    showCount(*m_textSendAquriumGauge, *m_imgSendAquariumGauge, user.userAquarium().getFishcount(aquariumId),
              user.userAquarium().getSlotCount(aquariumId));
    // Shows the price without the crew bonus, which has its own label; a sale pays both together.
    // A hold worth 10 at a rate of 0.25 shows 10 and +2.
    m_textPrice->setText(ExtensionHelper::intComma(hold().getPrice()));
    m_textBonusPrice->setText(crewBonusText(hold().getPrice()));

    const bool hasFish = hold().count() > 0;
    m_textEmpty->object().setActive(!hasFish);
    for (const Ref<Button>& button : {m_btnSell, m_btnSendAquarium}) {
        button->setInteractable(hasFish);
        button->object().getOrAdd<CanvasGroup>().setAlpha(hasFish ? 1 : 0.5f);
    }
}

void UICarryWindow::refreshMarker()
{
    refreshHungerMarker(*m_objAquariumMarker);
}

void UICarryWindow::setMode(eMode mode)
{
    constexpr float seconds = 0.25f;
    m_eMode = mode;
    const Ref<Object> coming = mode == eMode::Sell ? m_objSellPanel : m_objSendPanel;
    const Ref<Object> going = mode == eMode::Sell ? m_objSendPanel : m_objSellPanel;
    // The coming panel must be active before its fade starts, while the going one is switched off
    // only when its fade has ended, so both are visible in between.
    coming->setActive(true);
    // The two panels' buttons share their places: a double click on "done" would sell the whole hold.
    for (const Ref<Object>& panel : {coming, going})
        panel->getOrAdd<CanvasGroup>().setBlocksTouches(false);
    TweenHelper::fadeCanvasGroup(coming, 0, 1, seconds, true, Ease::Linear, {},
                                 [coming] { coming->get<CanvasGroup>()->setBlocksTouches(true); });
    TweenHelper::fadeCanvasGroup(going, 1, 0, seconds, true, Ease::Linear, {}, [going] { going->setActive(false); });
    if (mode == eMode::Sell)
        refreshSellMode();
}

// Leaves the buttons alone for a user with ads when no play scene is current. Otherwise the plain
// sell button replaces the ad button.
void UICarryWindow::refreshSellMode()
{
    if (!User::instance().userInfo().isNoAds() && !PlayScene::current())
        return;
    m_btnSell->object().setActive(true);
    m_btnAdsSell->object().setActive(false);
}

void UICarryWindow::onSell()
{
    // An empty hold never reaches sellHold, and a refused sale starts no cool-down.
    if (hold().count() == 0 || !sellHold())
        return;
    startSellCoolDown();
    refreshSellMode();
}

void UICarryWindow::onAdsSell()
{
    // Tested before the ad, so nobody watches one for an empty hold.
    if (hold().count() == 0)
        return;
    GameAdsManager::instance().showAds(eAdsSystem::SellCarryFish, [](bool finished) {
        if (!finished)
            return;
        // Logged before the sale, so a watched ad counts even if the wallet then refuses the gold.
        FirebaseAnalytics::logAdsReward(eAnalyticsParameterValue::AdsRewardFishnetSell);
        sellHold();
    });
}

void UICarryWindow::onSendAquarium()
{
    if (hold().count() == 0)
        return gameUI().openToastWindow(StringHelper::get(eString::FishnetEmpty));
    setItemType(UIFishLayoutGroupItem::ItemType::SendAquarium);
    setMode(eMode::Send);
}

// Reverses both steps of onSendAquarium; setMode also updates the sell buttons on the way back.
void UICarryWindow::onCancel()
{
    setItemType(UIFishLayoutGroupItem::ItemType::Fishnet);
    setMode(eMode::Sell);
}

void UICarryWindow::setItemType(UIFishLayoutGroupItem::ItemType type)
{
    for (const auto& item : m_uiFishLayoutGroup->items<UIFishLayoutGroupItem>())
        item->refreshByItemType(type);
}
