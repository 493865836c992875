#pragma once

#include "game/Prelude.h"

/// Shows an effect of the game's pools at a point of the world, and lets it ride on `carrier` if there is one. The
/// effect returns to its pool by itself. Null, and nothing is shown, when the pool has none to give.
Ref<Object> popWorldEffect(std::string_view pool, Vec2 position, const Ref<Object>& carrier = nullptr);
