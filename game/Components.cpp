#include "game/Components.h"

#include "klib/Components.h"

void registerGameComponents()
{
    KLib::registerKLibComponents();
}
