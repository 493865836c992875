#pragma once

#include "game/Prelude.h"

/// Shows, one after the other, whatever the player is due to hear on coming to rest: the daily gift, the login streak,
/// more games, a summon that is ready, grounds that have opened, and the first look round a new ground.
Routine coShowIdleNotices();
