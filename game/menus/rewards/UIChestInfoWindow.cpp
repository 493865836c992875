/*
 * Shows the contents of one chest and pays them out, at once or after an ad. The chest's id is the
 * thread through it all: the window draws from it, the ad callback carries it, and payment looks
 * the chest up by it again. Both buttons end in the same static payment, which removes the chest
 * and then closes the window if it still shows that chest.
 */
#include "game/menus/rewards/UIChestInfoWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/GearTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/user/User.h"
#include "game/menus/shop/Payments.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/analytics/AnalyticsNames.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/widgets/AdButton.h"

namespace {

// Used for both the label and the payment, so that the player gets the number shown.
constexpr int PiecesInAChest = 1;

} // namespace

void UIChestInfoWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("btnAdsGet", m_btnAdsGet);
    fields("btnGet", m_btnGet);
    fields("itemIcon", m_itemIcon);
    fields("textPieces", m_textPieces);
    fields("textName", m_textName);
    fields("imgChestIcon", m_imgChestIcon);
    fields("objAdsLoadingPanel", m_objAdsLoadingPanel);
    fields.handler("onGet", [this] { onGet(); });
    fields.handler("onGetAds", [this] { onGetAds(); });
}

void UIChestInfoWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_btnAdsGet && m_btnGet && m_objAdsLoadingPanel);
    Console::assertThat(m_itemIcon && m_textPieces && m_textName && m_imgChestIcon);
}

void UIChestInfoWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    const auto& options = createData->as<UIChestInfoWindowCreateData>();
    m_uid = options.uid;
    m_tableId = options.tableId;
    refresh();
}

void UIChestInfoWindow::refresh()
{
    const ChestRow& row = rowOf<ChestRow>(m_tableId);
    const RewardRow& reward = rowOf<RewardRow>(row.rewardId);
    m_imgChestIcon->setSprite(ResourceManager::instance().getSprite(row.openSpriteName));
    m_itemIcon->setSprite(ResourceManager::instance().getSprite(reward.spriteName));

    // A chest of type None can be looked at but not taken, so both buttons stay hidden. An Ads
    // chest shows the ad button, unless the player has no-ads, in which case it shows the plain
    // one like any other chest.
    const bool canBeTaken = row.chestType != eChestType::None;
    const bool needsAd = row.chestType == eChestType::Ads && !User::instance().userInfo().isNoAds();
    if (canBeTaken)
        refreshByRewardType(reward.rewardType);
    refreshAdButton(*this, m_btnAdsGet->object(), m_objAdsLoadingPanel, needsAd);
    // Switches the ad button off whatever state refreshAdButton() has left it in.
    if (!needsAd)
        m_btnAdsGet->object().setActive(false);
    m_btnGet->object().setActive(canBeTaken && !needsAd);
}

// The item and the amount of gold come from the chest that the player holds, not from the table.
// If that chest is gone, the labels stay as they were.
void UIChestInfoWindow::refreshByRewardType(eRewardType type)
{
    const auto chest = User::instance().userChest().getChest(m_uid);
    if (chest && type == eRewardType::OptionItem) {
        TextExtension::setText(m_textName, StringHelper::get(rowOf<OptionItemRow>(chest->itemId).nameId));
        m_textPieces->setText(format("x{0}", PiecesInAChest));
    } else if (chest && type == eRewardType::Gold) {
        TextExtension::setText(m_textName, StringHelper::get(rowOf<ChestRow>(m_tableId).nameId));
        m_textPieces->setText(ExtensionHelper::intComma(chest->rewardCount));
        m_itemIcon->setNativeSize();
    }
}

void UIChestInfoWindow::onGetAds()
{
    // The id is copied into the callback so that payment does not depend on the window. The window
    // itself is touched only if the ad was not finished, and then only while it is still open.
    GameAdsManager::instance().showAds(eAdsSystem::OpenGoldChest, [self = Ref(this), uid = m_uid](bool finished) {
        if (finished) {
            FirebaseAnalytics::logAdsReward(eAnalyticsParameterValue::AdsRewardChestOpen);
            getReward(uid);
        } else if (self && self->isOpen()) {
            self->refresh();
        }
    });
}

// Holding the chest is the right to be paid. The first call removes it, so a second call with the
// same id finds nothing and returns.
void UIChestInfoWindow::getReward(int uid)
{
    User& user = User::instance();
    const auto chest = user.userChest().getChest(uid);
    if (!chest)
        return;
    const eRewardType type = rowOf<RewardRow>(rowOf<ChestRow>(chest->tableId).rewardId).rewardType;
    if (type == eRewardType::OptionItem)
        user.userOptionItem().acquire(chest->itemId, PiecesInAChest);
    else if (type == eRewardType::Gold)
        grantGold(chest->rewardCount);
    // Comes after the payment, which still reads the chest.
    onDelete(uid);
}

void UIChestInfoWindow::onDelete(int uid)
{
    User::instance().userChest().removeChest(uid);
    // Another chest's window may be open by the time an ad ends. If chest 7 is paid while the
    // window shows chest 8, the window stays.
    const auto window = gameUI().getWindowByPath<UIChestInfoWindow>(eWindow::ChestInfoWindow);
    if (window && window->m_uid == uid)
        window->onClose();
}
