#include "game/Components.h"

#include "game/world/scenery/Components.h"
#include "klib/Components.h"

void registerGameComponents()
{
    KLib::registerKLibComponents();
    registerSceneryComponents();
}
