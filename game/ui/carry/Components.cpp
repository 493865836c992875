/*
 * Ties the carry folder's component classes to the strings they are registered under. Renaming a
 * class does not change its string, so both need attention.
 */
#include "game/ui/carry/Components.h"

#include "game/ui/carry/UICarryWindow.h"
#include "game/ui/carry/UIFishLayoutGroup.h"
#include "game/ui/carry/UISellWindow.h"
#include "game/ui/carry/UISendAquariumWindow.h"

void registerCarryComponents()
{
    registerComponent<UIFishLayoutGroup>("UIFishLayoutGroup");
    registerComponent<UIFishLayoutGroupItem>("UIFishLayoutGroupItem");
    registerComponent<UICarryWindow>("UICarryWindow");
    registerComponent<UISellWindow>("UISellWindow");
    registerComponent<UISendAquariumWindow>("UISendAquariumWindow");
}
