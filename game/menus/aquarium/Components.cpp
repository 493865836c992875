/*
 * Registers the aquarium menus' components, each under a string that repeats its class name, so a
 * renamed class needs both halves of its line changed together and a new one needs a line of its
 * own.
 */
#include "game/menus/aquarium/Components.h"

#include "game/menus/aquarium/AquariumWindows.h"
#include "game/menus/aquarium/UIAquariumFishLayoutGroup.h"
#include "game/menus/aquarium/UIAquariumScene.h"

void registerAquariumMenuComponents()
{
    registerComponent<UIAquariumScene>("UIAquariumScene");
    registerComponent<UIAquariumPanel>("UIAquariumPanel");
    registerComponent<UIAquariumSafe>("UIAquariumSafe");
    registerComponent<UIAquariumSlots>("UIAquariumSlots");
    registerComponent<UIAquariumFishLayoutGroup>("UIAquariumFishLayoutGroup");
    registerComponent<UIAquariumFishLayoutGroupItem>("UIAquariumFishLayoutGroupItem");
    registerComponent<UIAquariumDecoWindow>("UIAquariumDecoWindow");
    registerComponent<UIAquariumTipWindow>("UIAquariumTipWindow");
}
