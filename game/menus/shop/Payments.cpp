/*
 * Moves gold in and out of the user's wallet and opens the window that goes with the outcome.
 */
#include "game/menus/shop/Payments.h"

#include "game/data/user/User.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"

bool trySpendGold(std::int64_t price)
{
    UserCurrency& wallet = User::instance().userCurrency();
    if (!wallet.canDecreaseGold(price)) {
        // Passes the shortfall, not the price: 500 asked with 320 held reports 180.
        gameUI().openNotEnoughGoldWindow(price - wallet.gold());
        return false;
    }
    wallet.decreaseGold(price);
    return true;
}

void grantGold(std::int64_t gold)
{
    User::instance().userCurrency().increaseGold(gold);
    gameUI().openGoldToastWindow(StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::Gold)), gold);
}
