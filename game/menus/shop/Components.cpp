/*
 * Ties the shop's windows, tabs, item layout and offer rows to the string names they are
 * registered under. The ad, in-app and gold rows have an entry each, while the base they build on
 * has none here.
 */
#include "game/menus/shop/Components.h"

#include "game/menus/shop/UINotEnoughGoldWindow.h"
#include "game/menus/shop/UIPackageToastWindow.h"
#include "game/menus/shop/UIShopLayoutGroup.h"
#include "game/menus/shop/UIShopWindow.h"

void registerShopComponents()
{
    registerComponent<UIShopWindow>("UIShopWindow");
    registerComponent<UIShopWindowTabItem>("UIShopWindowTabItem");
    registerComponent<UIShopLayoutGroup>("UIShopLayoutGroup");
    registerComponent<UIShopAdsLayoutGroupItem>("UIShopAdsLayoutGroupItem");
    registerComponent<UIShopInAppLayoutGroupItem>("UIShopInAppLayoutGroupItem");
    registerComponent<UIShopGoldLayoutGroupItem>("UIShopGoldLayoutGroupItem");
    registerComponent<UIPackageToastWindow>("UIPackageToastWindow");
    registerComponent<UINotEnoughGoldWindow>("UINotEnoughGoldWindow");
}
