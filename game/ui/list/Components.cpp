/*
 * Registers the layout group, the window tab and their item types, each under its own class name.
 */
#include "game/ui/list/Components.h"

#include "game/ui/list/UILayoutGroup.h"
#include "game/ui/list/UIWindowTab.h"

void registerUiListComponents()
{
    registerComponent<UILayoutGroup>("UILayoutGroup");
    registerComponent<UILayoutGroupItem>("UILayoutGroupItem");
    registerComponent<UIWindowTab>("UIWindowTab");
    registerComponent<UIWindowTabItem>("UIWindowTabItem");
}
