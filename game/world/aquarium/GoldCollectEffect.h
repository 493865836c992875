#pragma once

#include "game/shell/resources/GamePoolManager.h"

/// The coin that rises from a fish when its gold is collected.
class GoldCollectEffect : public GameBasePool {
public:
    // TODO(aquarium): the coin's way up.
    void play() { Dispose(); }
};
