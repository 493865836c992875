#include "game/Components.h"

void registerGameComponents() {}
