#include "game/shell/messages/Messages.h"

// TODO(aquarium): the bodies.

MsgUIRefreshAquariumFish::MsgUIRefreshAquariumFish() {}
