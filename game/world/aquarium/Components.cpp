/*
 * Registers the aquarium's scene, map and coin effect, each under a string equal to its class
 * name.
 */
#include "game/world/aquarium/Components.h"

#include "game/world/aquarium/AquariumFieldMap.h"
#include "game/world/aquarium/AquariumScene.h"
#include "game/world/aquarium/GoldCollectEffect.h"

void registerAquariumComponents()
{
    registerComponent<AquariumScene>("AquariumScene");
    registerComponent<AquariumFieldMap>("AquariumFieldMap");
    registerComponent<GoldCollectEffect>("GoldCollectEffect");
}
