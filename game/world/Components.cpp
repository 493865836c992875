#include "game/world/Components.h"

#include "game/world/camera/CameraController.h"
#include "game/world/effects/Upright.h"
#include "game/world/field/AreaTriggers.h"
#include "game/world/field/Chest.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/field/MapManager.h"
#include "game/world/fish/Fish.h"
#include "game/world/fishing/FishingManager.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Boat.h"
#include "game/world/rig/Crew.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/FishLine.h"
#include "game/world/rig/Player.h"

void registerWorldComponents()
{
    registerComponent<PlayScene>("PlayScene");
    registerComponent<TitleFish>("TitleFish");
    registerComponent<CameraController>("CameraController");
    registerComponent<FishingManager>("FishingManager");
    registerComponent<Upright>("Upright");

    registerComponent<Player>("Player");
    registerComponent<Boat>("Boat");
    registerComponent<BoatModel>("BoatModel");
    registerComponent<Crew>("Crew");
    registerComponent<CrewModel>("CrewModel");
    registerComponent<FishHook>("FishHook");
    registerComponent<FishLine>("FishLine");

    registerComponent<MapManager>("MapManager");
    registerComponent<FishingFieldMap>("FishingFieldMap");
    registerComponent<FishingFieldNormalGroup>("FishingFieldNormalGroup");
    registerComponent<FishingFieldChestGroup>("FishingFieldChestGroup");
    registerComponent<FishingFieldSummonGroup>("FishingFieldSummonGroup");
    registerComponent<Fish>("Fish");
    registerComponent<Chest>("Chest");
    registerComponent<StartAreaTrigger>("StartAreaTrigger");
    registerComponent<PortAreaTrigger>("PortAreaTrigger");
    registerComponent<MoveEndAreaTrigger>("MoveEndAreaTrigger");
}
