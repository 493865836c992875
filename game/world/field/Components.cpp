/*
 * Registers the map manager, the fishing map with its group markers, the chest and the area
 * triggers, each under its class name. The shared bases FieldMap and AreaTrigger are not
 * registered here, only types derived from them.
 */
#include "game/world/field/Components.h"

#include "game/world/field/AreaTriggers.h"
#include "game/world/field/Chest.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/field/MapManager.h"

void registerFieldComponents()
{
    registerComponent<MapManager>("MapManager");
    registerComponent<FishingFieldMap>("FishingFieldMap");
    registerComponent<FishingFieldNormalGroup>("FishingFieldNormalGroup");
    registerComponent<FishingFieldChestGroup>("FishingFieldChestGroup");
    registerComponent<FishingFieldSummonGroup>("FishingFieldSummonGroup");
    registerComponent<Chest>("Chest");
    registerComponent<StartAreaTrigger>("StartAreaTrigger");
    registerComponent<PortAreaTrigger>("PortAreaTrigger");
    registerComponent<MoveEndAreaTrigger>("MoveEndAreaTrigger");
}
