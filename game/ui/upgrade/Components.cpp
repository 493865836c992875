/*
 * Registers the upgrade page, its rows and the rod window, each under its own class name.
 */
#include "game/ui/upgrade/Components.h"

#include "game/ui/upgrade/UIUpgradeLayoutGroup.h"
#include "game/ui/upgrade/UIUpgradeWindow.h"

void registerUpgradeComponents()
{
    registerComponent<UIUpgradeLayoutGroup>("UIUpgradeLayoutGroup");
    registerComponent<UIUpgradeLayoutGroupItem>("UIUpgradeLayoutGroupItem");
    registerComponent<UIUpgradeWindow>("UIUpgradeWindow");
}
