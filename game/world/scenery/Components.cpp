/*
 * Registers the scenery's component types, each under a string spelled like its class. The
 * abstract DayDecoration is left out, since no object can be made of it; its concrete subclasses
 * are registered instead.
 */
#include "game/world/scenery/Components.h"

#include "game/world/scenery/AmbientController.h"
#include "game/world/scenery/BgMap.h"
#include "game/world/scenery/Day.h"
#include "game/world/scenery/DayController.h"
#include "game/world/scenery/DayDecorations.h"
#include "game/world/scenery/MovingDecorations.h"
#include "game/world/scenery/Scatter.h"

// The strings are plain arguments, so renaming a class does not change the name it is registered
// under. A new component type needs a line of its own here, even if its class is empty like
// BirdMapObject.
void registerSceneryComponents()
{
    registerComponent<AmbientController>("AmbientController");
    registerComponent<AnimationEventSoundEffect>("AnimationEventSoundEffect");
    registerComponent<BgMap>("BgMap");
    registerComponent<BirdMapObject>("BirdMapObject");
    registerComponent<CloudMapObject>("CloudMapObject");
    registerComponent<Day>("Day");
    registerComponent<DayController>("DayController");
    registerComponent<FishFlockMapObject>("FishFlockMapObject");
    registerComponent<HarborMapObject>("HarborMapObject");
    registerComponent<LightMapObject>("LightMapObject");
    registerComponent<LockRotate>("LockRotate");
    registerComponent<ParallaxObject>("ParallaxObject");
    registerComponent<Planet>("Planet");
    registerComponent<Scatter>("Scatter");
    registerComponent<ShootingStarMapObject>("ShootingStarMapObject");
    registerComponent<SimpleRotator>("SimpleRotator");
    registerComponent<Star>("Star");
}
