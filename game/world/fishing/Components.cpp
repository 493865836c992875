/*
 * Makes FishingManager known to the component registry under its class name.
 */
#include "game/world/fishing/Components.h"

#include "game/world/fishing/FishingManager.h"

void registerFishingComponents()
{
    registerComponent<FishingManager>("FishingManager");
}
