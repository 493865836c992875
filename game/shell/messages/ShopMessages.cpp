/*
 * Refreshes parts of the shop window while it is open. Each message asks for the current window
 * and reaches its boat, crew or option item layout from there; without a window it ends quietly.
 */
#include "game/menus/shop/UIShopWindow.h"
#include "game/menus/tackle/OwnedGearLists.h"
#include "game/menus/tackle/UIOptionItemLayoutGroup.h"
#include "game/shell/messages/Messages.h"

MsgUIRefreshBoat::MsgUIRefreshBoat()
{
    if (const Ref<UIShopWindow> shop = UIShopWindow::current())
        shop->uiBoatLayoutGroup().refresh();
}

MsgUIRefreshCrew::MsgUIRefreshCrew()
{
    if (const Ref<UIShopWindow> shop = UIShopWindow::current())
        shop->uiCrewLayoutGroup().refresh();
}

MsgUIRefreshOptionItem::MsgUIRefreshOptionItem(eAbilityType type, int tableId)
{
    // The item needs its own test: an open shop may have no entry for this ability and table id.
    if (const Ref<UIShopWindow> shop = UIShopWindow::current())
        if (const auto item = shop->uiOptionItemLayoutGroup().getItemByTableId(type, tableId))
            item->refresh();
}

MsgUIRefreshOptionItems::MsgUIRefreshOptionItems()
{
    if (const Ref<UIShopWindow> shop = UIShopWindow::current())
        shop->uiOptionItemLayoutGroup().refresh();
}

MsgUIRefreshOptionItems::MsgUIRefreshOptionItems(eAbilityType type)
{
    // Refreshes one ability's items, where the overload without arguments covers the whole layout.
    if (const Ref<UIShopWindow> shop = UIShopWindow::current())
        shop->uiOptionItemLayoutGroup().refresh(type);
}
