#pragma once

#include "game/data/save/Records.h"

/// What a record holds that the game itself never writes (a row that the tables lack, a negative count, more than a
/// capacity allows), or empty when it holds nothing of the kind. A record from outside is taken only when it is sound,
/// for it replaces the player's own. T is a holder class.
template <class T>
std::string problemWith(const typename T::Data& record);
