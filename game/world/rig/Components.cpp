/*
 * Registers the rig's component classes, the exchangeable models included, each under a string
 * equal to its class name, so that they can be referred to by name.
 */
#include "game/world/rig/Components.h"

#include "game/world/rig/Boat.h"
#include "game/world/rig/Crew.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/FishLine.h"
#include "game/world/rig/Player.h"

void registerRigComponents()
{
    registerComponent<Player>("Player");
    registerComponent<Boat>("Boat");
    registerComponent<BoatModel>("BoatModel");
    registerComponent<Crew>("Crew");
    registerComponent<CrewModel>("CrewModel");
    registerComponent<FishHook>("FishHook");
    registerComponent<FishLine>("FishLine");
}
