#pragma once

#include "game/shell/resources/rules/TableSources.h"

/// Pools, windows and scenes: each window and scene carries its class, each scene its canvases, and each fish has a
/// pool. Adds to the faults of `tables`, which must hold the fish and resource tables and have passed checkTableRules.
/// Needs a running application with the game's components registered.
void checkScenes(TableSources& tables);
