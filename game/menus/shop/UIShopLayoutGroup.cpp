/*
 * Fills the shop with one item for each active table row and carries out what a click on it buys.
 * The base item draws title, icon and description from its row and hides itself when an offer has
 * no use without ads. Ad rows add a cool-down and pay once an ad has finished; in-app rows add a
 * store price and pay from the purchase callback. Payments change the user's state first, and then
 * the screens on view are refreshed to match it.
 */
#include "game/menus/shop/UIShopLayoutGroup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/menus/aquarium/UIAquariumSafe.h"
#include "game/menus/aquarium/UIAquariumScene.h"
#include "game/menus/shop/GoldForAds.h"
#include "game/menus/shop/Payments.h"
#include "game/menus/shop/UIShopWindow.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/helpers/VibrationManager.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/store/InAppManager.h"
#include "game/shell/text/LanguageHelper.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/widgets/AdButton.h"

#include <algorithm>

namespace {

/// Two icons have lettering, and a Japanese twin.
std::string_view localSpriteName(std::string_view name)
{
    // The result points either at the name passed in or at a literal, so it must not outlive that
    // name.
    if (LanguageHelper::appLanguage() != eLanguage::Jp)
        return name;
    if (name == "icon_noads")
        return "icon_noads_jp";
    return name == "icon_package_01" ? "icon_package_jp_01" : name;
}

std::string amountText(const RewardRow& reward)
{
    const std::string most = ExtensionHelper::intComma(reward.maxCount);
    // A fixed reward of 500 to 500 gives "500", while 100 to 500 gives "100 ~ 500".
    if (reward.minCount == reward.maxCount)
        return most;
    // The texts that take the range put their own blank between it and the word for gold.
    return format("{0} ~ {1}", ExtensionHelper::intComma(reward.minCount), most);
}

bool removesAds(const RewardRow& reward)
{
    if (reward.rewardType != eRewardType::Package)
        return reward.rewardType == eRewardType::NoAds;
    // A package counts as soon as one of its rewards removes ads. The search goes one level deep.
    return std::ranges::any_of(rowOf<RewardPackageRow>(reward.rewardPackageId).rewardIds,
                               [](int id) { return rowOf<RewardRow>(id).rewardType == eRewardType::NoAds; });
}

// Gives the parts without a toast for each, since the caller shows one for the whole package. Gold
// is paid at maxCount, and other reward types than the two here are passed over.
void grantPackage(int rewardPackageId)
{
    for (const int id : rowOf<RewardPackageRow>(rewardPackageId).rewardIds) {
        const RewardRow& part = rowOf<RewardRow>(id);
        if (part.rewardType == eRewardType::Gold)
            User::instance().userCurrency().increaseGold(part.maxCount);
        else if (part.rewardType == eRewardType::NoAds)
            GameAdsManager::instance().noAds();
    }
}

/// Whatever is on screen and looks different without ads.
void refreshAdOffers()
{
    if (const Ref<UIShopWindow> shop = UIShopWindow::current())
        shop->refresh();
    if (const Ref<UIAquariumScene> aquarium = UIAquariumScene::current())
        aquarium->uiAquariumSafe().refresh();
}

} // namespace

void UIShopLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    addItems();
}

void UIShopLayoutGroup::addItems()
{
    for (const ShopRow* row : tableOf<ShopTable>().rows()) {
        // An inactive row gets no item at all. For the rest, the prefab index chooses the kind of
        // item and the table id lets it find its row again.
        if (!row->active)
            continue;
        UIShopLayoutGroupItemCreateData offer;
        offer.itemPrefabIndex = row->prefabIndex;
        offer.tableId = row->id;
        addItem<UIShopLayoutGroupItem>(offer);
    }
}

void UIShopLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("button", m_button);
    fields("textTitle", m_textTitle);
    fields("textDesc", m_textDesc);
    fields("imgIcon", m_imgIcon);
}

void UIShopLayoutGroupItem::whenCreated()
{
    Console::assertThat(m_button && m_textTitle && m_textDesc && m_imgIcon);
}

void UIShopLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    // The row must be set before anything below, as reward and refresh both read it. Creation data
    // of another type makes the cast throw std::bad_cast.
    m_shopRow = &rowOf<ShopRow>(dynamic_cast<const UIShopLayoutGroupItemCreateData&>(createData).tableId);
    TextExtension::setText(m_textTitle, StringHelper::get(m_shopRow->titleId));
    m_imgIcon->setSprite(ResourceManager::instance().getSprite(localSpriteName(reward().spriteName)));
    // Gold descriptions have a place for the amount; the other types use their text as it stands.
    TextExtension::setText(m_textDesc, reward().rewardType == eRewardType::Gold
                                           ? StringHelper::get(m_shopRow->descId, amountText(reward()))
                                           : StringHelper::get(m_shopRow->descId));
    refresh();
}

// Hides an offer that removes ads, or that is paid for by watching one, once the user is without
// ads. It does not show an item again.
void UIShopLayoutGroupItem::refresh()
{
    if (User::instance().userInfo().isNoAds() && (removesAds(reward()) || m_shopRow->priceType == ePriceType::Ads))
        object().setActive(false);
}

const RewardRow& UIShopLayoutGroupItem::reward() const
{
    return rowOf<RewardRow>(m_shopRow->rewardId);
}

void UIShopAdsLayoutGroupItem::describe(Fields& fields)
{
    UIShopLayoutGroupItem::describe(fields);
    fields("objAdsLoadingPanel", m_objAdsLoadingPanel);
    fields("textRemainTime", m_textRemainTime);
}

void UIShopAdsLayoutGroupItem::whenCreated()
{
    UIShopLayoutGroupItem::whenCreated();
    Console::assertThat(m_objAdsLoadingPanel && m_textRemainTime);
}

// This can run before initialize has set the row, which is why refreshTime and refreshButtons both
// allow for a null m_shopRow.
void UIShopAdsLayoutGroupItem::whenEnabled()
{
    refreshTime();
    refreshButtons();
}

void UIShopAdsLayoutGroupItem::eachFrame()
{
    // The flag is true while a cool-down runs. On the first frame after its end, refreshTime
    // clears the flag, makes the button usable and puts the "get" text back, and the polling
    // stops.
    if (m_canUpdate)
        refreshTime();
}

void UIShopAdsLayoutGroupItem::refresh()
{
    UIShopLayoutGroupItem::refresh();
    refreshTime();
    refreshButtons();
}

void UIShopAdsLayoutGroupItem::refreshTime()
{
    if (!m_shopRow)
        return;
    // One reading drives the flag, the button and the label, so the three cannot disagree.
    const auto remaining = GoldForAds(placement()).remainingTime();
    m_canUpdate = remaining.has_value();
    m_button->setInteractable(!remaining);
    TextExtension::setText(m_textRemainTime, remaining.value_or(StringHelper::get(eString::Get)));
}

void UIShopAdsLayoutGroupItem::refreshButtons()
{
    // The row is tested first because placement reads it. Without a row, no ad is asked for.
    refreshAdButton(*this, m_button->object(), m_objAdsLoadingPanel, m_shopRow && GoldForAds(placement()).needsAd());
}

void UIShopAdsLayoutGroupItem::onClick()
{
    const GoldForAds offer(placement());
    if (offer.isCoolingDown())
        return;
    const bool hasCoolDown = rowOf<AdsSystemRow>(m_shopRow->adsSystemId).intervalTime > 0;
    // The callback keeps copies of the offer and the reward, so a finished ad can pay even if this
    // item has gone by then. Only the redraw at the end needs the item.
    const auto onAdOver = [self = Ref(this), offer, hasCoolDown, reward = reward()](bool finished) {
        const bool pays = finished && reward.rewardType == eRewardType::Gold;
        if (pays)
            offer.pay(reward);
        // An unfinished ad logs nothing. A finished one is logged if it paid gold; with another
        // reward it is logged only for a placement that has no cool-down.
        if (pays || (finished && !hasCoolDown))
            offer.logWatched();
        // By now pay may have started the cool-down, so refreshTime shows it at once. After an
        // unfinished ad the ad button is worked out again instead.
        if (self)
            finished ? self->refreshTime() : self->refreshButtons();
    };
    GameAdsManager::instance().showAds(placement(), onAdOver);
}

eAdsSystem UIShopAdsLayoutGroupItem::placement() const
{
    return static_cast<eAdsSystem>(m_shopRow->adsSystemId);
}

void UIShopInAppLayoutGroupItem::describe(Fields& fields)
{
    UIShopLayoutGroupItem::describe(fields);
    fields("textInAppPrice", m_textInAppPrice);
}

void UIShopInAppLayoutGroupItem::whenCreated()
{
    UIShopLayoutGroupItem::whenCreated();
    Console::assertThat(m_textInAppPrice);
}

void UIShopInAppLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UIShopLayoutGroupItem::initialize(createData);
    // The price text comes from the store's own information for the product, not from the shop
    // table.
    m_textInAppPrice->setText(InAppManager::instance().getLocalizedInfo(productId()).price);
}

void UIShopInAppLayoutGroupItem::onClick()
{
    // The callback holds a copy of the reward and no reference to the item, so the purchase can
    // complete after the shop has closed.
    InAppManager::instance().purchase(productId(), [reward = reward()] {
        VibrationManager::triggerLightImpact();
        acquire(reward);
    });
}

void UIShopInAppLayoutGroupItem::acquire(const RewardRow& reward)
{
    switch (reward.rewardType) {
    // A purchase pays exactly maxCount, unlike an ad, which draws from the range. grantGold also
    // shows the toast.
    case eRewardType::Gold: grantGold(reward.maxCount); break;
    case eRewardType::NoAds:
        // Ads are switched off before the refresh, because the offers decide by the user's state
        // whether to hide.
        GameAdsManager::instance().noAds();
        gameUI().openToastWindow(StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::NoAds)));
        refreshAdOffers();
        break;
    case eRewardType::Package:
        // The parts are granted first, so that the refresh finds the new state, and the toast that
        // lists them opens last.
        grantPackage(reward.rewardPackageId);
        refreshAdOffers();
        gameUI().openPackageToastWindow(reward.rewardPackageId);
        break;
    default: break;
    }
}

// The price label and the purchase both use this id, so the price shown belongs to the product
// that is bought.
const std::string& UIShopInAppLayoutGroupItem::productId() const
{
    return rowOf<InAppRow>(m_shopRow->inAppId).googleProductId;
}

void UIShopGoldLayoutGroupItem::describe(Fields& fields)
{
    UIShopLayoutGroupItem::describe(fields);
    fields("textPrice", m_textPrice);
}
