/*
 * Manages the tray that holds the cards of the aquarium's slots: its width, its folding and the
 * purchase of a further slot. The width is fitted anew in each frame, so a list that gains or
 * loses cards needs no extra call for it. A purchase runs through callbacks of the buy window:
 * gold is spent on the spot, an ad has to be rewarded first, and both ways end in grantSlot().
 * That adds the slot to the user data before it refreshes the tray, which is built from those
 * data.
 */
#include "game/menus/aquarium/UIAquariumSlots.h"

#include "engine/ui/Canvas.h"
#include "game/data/user/User.h"
#include "game/menus/aquarium/UIAquariumFishLayoutGroup.h"
#include "game/menus/aquarium/UIAquariumScene.h"
#include "game/menus/shop/Payments.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/analytics/AnalyticsNames.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/notice/UIBuyWindow.h"

namespace {

constexpr float FoldSeconds = 0.5f;
constexpr float FoldedAlpha = 0.5f;

// An ad may end after the HUD or the buy window has gone, so both are tested. The slot is added in
// either case.
void grantSlot(int aquariumId, const Ref<UIBuyWindow>& window)
{
    User::instance().userAquarium().addSlot(aquariumId);
    if (const Ref<UIAquariumScene> hud = UIAquariumScene::current())
        hud->uiAquariumSlots().refresh();
    // The toast opens first, and brings the HUD back when it closes.
    gameUI().openToastWindow(StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::Slot)));
    if (window)
        window->onCloseImmediate();
}

} // namespace

void UIAquariumSlots::describe(Fields& fields)
{
    fields("panel", m_panel);
    fields("content", m_content);
    fields("objExpand", m_objExpand);
    fields("objMax", m_objMax);
    fields("aquariumFishLayoutGroup", m_aquariumFishLayoutGroup);
    fields("rectTriangle", m_rectTriangle);
    fields.handler("onShowOrHide", [this] { onShowOrHide(); });
    fields.handler("onExpandSlot", [this] { onExpandSlot(); });
}

void UIAquariumSlots::whenCreated()
{
    Console::assertThat(m_panel && m_content && m_objExpand && m_objMax && m_aquariumFishLayoutGroup && m_rectTriangle);
}

void UIAquariumSlots::initialize()
{
    UIPanel::initialize();
    m_aquariumFishLayoutGroup->initialize();
    refreshButton();
}

void UIAquariumSlots::refresh()
{
    refreshButton();
    m_aquariumFishLayoutGroup->refresh();
}

void UIAquariumSlots::refreshButton()
{
    User& user = User::instance();
    const bool isMax = user.userAquarium().isMaxSlot(user.userInfo().curAquariumId);
    // Exactly one of the two objects shows, depending on whether the aquarium has reached its slot
    // limit.
    m_objExpand->setActive(!isMax);
    m_objMax->setActive(isMax);
}

// The tray hides no more of the tank than its slots need; they scroll once it spans the screen.
Rect UIAquariumSlots::unfoldedScreenRect() const
{
    Rect covered = m_panel->worldRect();
    // Parts may stick out of the panel, so the rectangle grows around each child that is itself
    // switched on.
    for (const Ref<Widget>& part : m_panel->object().getAllInChildren<Widget>())
        if (part->object().isActiveSelf())
            covered = covered.united(part->worldRect());
    // Folding slides the tray down by its own height.
    const float unitsPerPoint = m_panel->worldRect().height / m_panel->size().y;
    // If a panel 200 points high spans 2 world units, one point is 0.01 units. Folded, at y =
    // -200, the rectangle moves up by 2; halfway, at -100, by 1. So the result is the same at any
    // stage of the fold.
    covered.y -= m_panel->anchoredPosition().y * unitsPerPoint;

    Canvas& canvas = *Canvas::rootOf(object());
    return Rect::between(canvas.worldToScreen(covered.min()), canvas.worldToScreen(covered.max()));
}

void UIAquariumSlots::fitPanel()
{
    // The panel changes by what the row lacks within its parent, up to the full width of this
    // object. With a panel of 600, a row of 700 and a parent of 560, 140 are lacking and 740 would
    // be needed; if only 720 are available, the panel gets 720 and the rest scrolls. A row
    // narrower than its parent makes the value negative and shrinks the panel.
    const float lacking = m_content->size().x - m_content->object().parent()->get<Widget>()->size().x;
    const Vec2 size = m_panel->size();
    const float width = std::round(std::min(size.x + lacking, object().get<Widget>()->size().x));
    if (width != size.x)
        m_panel->setSize({width, size.y});
}

void UIAquariumSlots::onShowOrHide()
{
    const auto place = [this](bool isHide) { return Vec2(0, isHide ? -m_panel->size().y : 0); };
    const auto alpha = [](bool isHide) { return isHide ? FoldedAlpha : 1; };
    // The flag flips before the tweens start, so wasHide gives their starting values and m_isHide
    // their final ones.
    const bool wasHide = std::exchange(m_isHide, !m_isHide);
    TweenHelper::moveRectTransform(m_panel, place(wasHide), place(m_isHide), FoldSeconds, false, Ease::OutQuad);
    TweenHelper::fadeCanvasGroup(Ref(m_panel->object()), alpha(wasHide), alpha(m_isHide), FoldSeconds, false,
                                 Ease::OutQuad);
    m_rectTriangle->setLocalRotation(m_isHide ? -270 : -90);
}

void UIAquariumSlots::onExpandSlot()
{
    const int aquariumId = User::instance().userInfo().curAquariumId;
    const UserAquarium& aquarium = User::instance().userAquarium();
    if (aquarium.isMaxSlot(aquariumId))
        return;

    // Row n prices the slot that makes n + 1.
    const auto& row = rowOf<AquariumSlotRow>(aquarium.getSlotCount(aquariumId));
    UIBuyWindowCreateData offer(row.price, StringHelper::get(eString::AskExpandSlot));
    if (row.priceType == ePriceType::Gold) {
        // The id and the price are copied, since the callback runs after this method has returned.
        // When trySpendGold() returns false, no slot is granted.
        offer.yesCallback = [aquariumId, price = row.price](Ref<UIBuyWindow> window) {
            if (trySpendGold(price))
                grantSlot(aquariumId, window);
        };
    } else if (row.priceType == ePriceType::Ads) {
        // The slot goes to the aquarium that was current when the offer opened, even if the player
        // has moved on during the ad.
        offer.adsCallback = [aquariumId](Ref<UIBuyWindow> window) {
            GameAdsManager::instance().showAds(eAdsSystem::ExpandAquariumSlot, [=](bool isRewarded) {
                if (!isRewarded)
                    return;
                FirebaseAnalytics::logAdsReward(eAnalyticsParameterValue::AdsRewardExpandAquariumSlot);
                grantSlot(aquariumId, window);
            });
        };
    }
    gameUI().openBuyWindow(std::move(offer));
}
