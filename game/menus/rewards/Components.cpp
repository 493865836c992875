/*
 * Registers the windows for opening a chest, showing its contents, reserving the daily gift and
 * following the login streak, each under the name of its class.
 */
#include "game/menus/rewards/Components.h"

#include "game/menus/rewards/UIChestInfoWindow.h"
#include "game/menus/rewards/UIChestOpenWindow.h"
#include "game/menus/rewards/UIContinuousLoginBaitWindow.h"
#include "game/menus/rewards/UIDailyReserveWindow.h"

void registerRewardComponents()
{
    registerComponent<UIChestOpenWindow>("UIChestOpenWindow");
    registerComponent<UIChestInfoWindow>("UIChestInfoWindow");
    registerComponent<UIDailyReserveWindow>("UIDailyReserveWindow");
    registerComponent<UIContinuousLoginBaitWindow>("UIContinuousLoginBaitWindow");
}
