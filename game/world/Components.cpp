/*
 * Passes registration on to one function for each area of the world, from aquarium to scenery, and
 * registers nothing itself. A new area needs both its include and its call here.
 */
#include "game/world/Components.h"

#include "game/world/aquarium/Components.h"
#include "game/world/camera/Components.h"
#include "game/world/field/Components.h"
#include "game/world/fish/Components.h"
#include "game/world/fishing/Components.h"
#include "game/world/play/Components.h"
#include "game/world/rig/Components.h"
#include "game/world/scenery/Components.h"

void registerWorldComponents()
{
    registerAquariumComponents();
    registerCameraComponents();
    registerFieldComponents();
    registerFishComponents();
    registerFishingComponents();
    registerPlayComponents();
    registerRigComponents();
    registerSceneryComponents();
}
