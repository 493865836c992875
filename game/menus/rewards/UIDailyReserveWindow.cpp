/*
 * Hands over today's gift and lets the player reserve the next one, in a single window with two
 * faces. Taking the gift turns the window to its reserving face without closing it, and reserving
 * closes it and leads on to a toast and perhaps the login streak window. The gifts form a chain of
 * table rows, in which each row names its successor.
 */
#include "game/menus/rewards/UIDailyReserveWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/GearTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/user/User.h"
#include "game/menus/shop/Payments.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/shell/windows/GameUIManager.h"

namespace {

UserDailyReserve& dailyReserve()
{
    return User::instance().userDailyReserve();
}

// Null if the current id has no row, which callers have to check.
const DailyReserveRow* today()
{
    return tryRowOf<DailyReserveRow>(dailyReserve().curTableId());
}

// Follows nextId from today's row, so it is null both when today has no row and when the chain
// ends there.
const DailyReserveRow* tomorrow()
{
    return today() ? tryRowOf<DailyReserveRow>(today()->nextId) : nullptr;
}

const std::string& itemName(const RewardRow& reward)
{
    return StringHelper::get(rowOf<OptionItemRow>(reward.optionItemId).nameId);
}

// The reward's maxCount is paid as the exact amount, the same number that showGift() displays. An
// item is announced here by a toast, while gold goes through grantGold().
void grant(const RewardRow& reward)
{
    if (reward.rewardType == eRewardType::OptionItem) {
        User::instance().userOptionItem().acquire(reward.optionItemId, reward.maxCount);
        gameUI().openItemToastWindow(StringHelper::get(eString::MsgAcquire, itemName(reward)), reward.spriteName,
                                     reward.maxCount);
    } else if (reward.rewardType == eRewardType::Gold) {
        grantGold(reward.maxCount);
    }
}

} // namespace

void UIDailyReserveWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("textTitle", m_textTitle);
    fields("textDesc", m_textDesc);
    fields("textName", m_textName);
    fields("textRewardCount", m_textRewardCount);
    fields("textRewardReserve", m_textRewardReserve);
    fields("imgItemIcon", m_imgItemIcon);
    fields("objGoldMiniIcon", m_objGoldMiniIcon);
    fields("btnAqcuire", m_btnAqcuire);
    fields("btnReserve", m_btnReserve);
    fields.handler("onAcquire", [this] { onAcquire(); });
    fields.handler("onReserve", [this] { onReserve(); });
}

void UIDailyReserveWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_textTitle && m_textDesc && m_textName && m_textRewardCount && m_textRewardReserve);
    Console::assertThat(m_imgItemIcon && m_objGoldMiniIcon && m_btnAqcuire && m_btnReserve);
}

void UIDailyReserveWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    initializeByType(createData->as<UIDailyReserveWindowCreateData>().reserveType);
}

// Reserving shows tomorrow's gift with the reserve button. Any other type shows today's gift with
// the acquire button, and the reserve text appears for Acquire alone. It can run again on an open
// window, so it sets each of these parts both ways.
void UIDailyReserveWindow::initializeByType(eReserveType type)
{
    const bool isReserving = type == eReserveType::Reserve;
    TextExtension::setText(
        m_textTitle, StringHelper::get(isReserving ? eString::GiftReserveTitle : eString::DailyReserveNotifyTitle));
    m_textDesc->object().setActive(isReserving);
    m_textRewardReserve->object().setActive(type == eReserveType::Acquire);
    m_btnAqcuire->object().setActive(!isReserving);
    m_btnReserve->object().setActive(isReserving);
    showGift(isReserving ? tomorrow() : today());
}

void UIDailyReserveWindow::showGift(const DailyReserveRow* day)
{
    // Everything is cleared first because the same window goes from today's gift to tomorrow's.
    // Otherwise a gold gift followed by an item would leave the small gold icon on, and a missing
    // row would leave the old gift on show.
    m_imgItemIcon->object().setActive(day != nullptr);
    m_objGoldMiniIcon->setActive(false);
    m_textName->setText("");
    m_textRewardCount->setText("");
    if (!day)
        return;

    const RewardRow& reward = rowOf<RewardRow>(day->rewardId);
    m_imgItemIcon->setSprite(ResourceManager::instance().getSprite(reward.spriteName));
    if (reward.rewardType == eRewardType::OptionItem) {
        TextExtension::setText(m_textName, itemName(reward));
        m_textRewardCount->setText(format("x{0}", reward.maxCount));
    } else if (reward.rewardType == eRewardType::Gold) {
        TextExtension::setText(m_textName, StringHelper::get(eString::Gold));
        m_objGoldMiniIcon->setActive(true);
        m_textRewardCount->setText(ExtensionHelper::intComma(reward.maxCount));
    }
}

void UIDailyReserveWindow::onAcquire()
{
    // Disabled before anything is granted, so that a second tap cannot take the gift twice.
    m_btnAqcuire->setInteractable(false);
    dailyReserve().setReserveEndTime("");
    // The day is marked as taken before the gift is looked up, so a day without a row counts as
    // taken too, with nothing granted.
    dailyReserve().setGetReward(true);
    if (const DailyReserveRow* day = today())
        grant(rowOf<RewardRow>(day->rewardId));
    // Goes straight on to offering tomorrow's gift in the same window.
    initializeByType(eReserveType::Reserve);
}

void UIDailyReserveWindow::onReserve()
{
    dailyReserve().setGetReward(false);
    dailyReserve().reserve();
    // The toast has to wait for the close, so it is passed along as the callback.
    onClose(onCloseCallbackByReserve);
}

// Works only on the user data and the window manager, since its own window is closing when it
// runs.
void UIDailyReserveWindow::onCloseCallbackByReserve()
{
    User::instance().userInfo().canOpenMoreGameWindow = true;
    gameUI().openToastWindow(StringHelper::get(eString::ReserveComplete), [] {
        // The streak is read when the toast calls back, not when it opens. Only a player with no
        // day counted is shown the streak window, and closing that one counts the first day.
        if (User::instance().userContinuousLoginBait().day() == 0)
            gameUI().openContinuousLoginBaitWindow();
    });
}
