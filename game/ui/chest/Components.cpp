/*
 * Registers the HUD's chest list, its items and the chest that flies to them, each under its class
 * name.
 */
#include "game/ui/chest/Components.h"

#include "game/ui/chest/UIChestGainEvent.h"
#include "game/ui/chest/UIPlayChestNotificator.h"

void registerHudChestComponents()
{
    registerComponent<UIPlayChestNotificator>("UIPlayChestNotificator");
    registerComponent<UIPlayChestNotificatorItem>("UIPlayChestNotificatorItem");
    registerComponent<UIChestGainItem>("UIChestGainItem");
}
