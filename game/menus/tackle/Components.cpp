/*
 * Ties the windows, tab items, lists and list items of the tackle menus to string names, each
 * equal to its class name. UIOwnedGearItem has no entry because it is abstract; its boat and crew
 * cards are registered instead. The boat and crew lists belong here although the shop window holds
 * them.
 */
#include "game/menus/tackle/Components.h"

#include "game/menus/tackle/OwnedGearLists.h"
#include "game/menus/tackle/UIBoxMenuWindow.h"
#include "game/menus/tackle/UIEquippedOptionItemLayoutGroup.h"
#include "game/menus/tackle/UIOptionItemLayoutGroup.h"

void registerTackleComponents()
{
    registerComponent<UIBoxMenuWindow>("UIBoxMenuWindow");
    registerComponent<UIBoxMenuTabItem>("UIBoxMenuTabItem");
    registerComponent<UIOptionItemLayoutGroup>("UIOptionItemLayoutGroup");
    registerComponent<UIOptionItemLayoutGroupItem>("UIOptionItemLayoutGroupItem");
    registerComponent<UIBoatLayoutGroup>("UIBoatLayoutGroup");
    registerComponent<UIBoatLayoutGroupItem>("UIBoatLayoutGroupItem");
    registerComponent<UICrewLayoutGroup>("UICrewLayoutGroup");
    registerComponent<UICrewLayoutGroupItem>("UICrewLayoutGroupItem");
    registerComponent<UIEquippedOptionItemLayoutGroup>("UIEquippedOptionItemLayoutGroup");
    registerComponent<UIEquippedOptionItemLayoutGroupItem>("UIEquippedOptionItemLayoutGroupItem");
}
