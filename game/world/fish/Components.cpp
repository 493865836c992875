#include "game/world/fish/Components.h"

#include "game/world/fish/Fish.h"

void registerFishComponents()
{
    registerComponent<Fish>("Fish");
}
