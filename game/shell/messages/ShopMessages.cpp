#include "game/shell/messages/Messages.h"

// TODO(shop): the bodies.

MsgUIRefreshBoat::MsgUIRefreshBoat() {}

MsgUIRefreshCrew::MsgUIRefreshCrew() {}

MsgUIRefreshOptionItem::MsgUIRefreshOptionItem(eAbilityType, int) {}

MsgUIRefreshOptionItems::MsgUIRefreshOptionItems() {}

MsgUIRefreshOptionItems::MsgUIRefreshOptionItems(eAbilityType) {}
