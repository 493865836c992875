#pragma once

#include "game/Prelude.h"

namespace engine {
class Preferences;
}

/// Tells the player, once and in their language, what became of a saved game that the start found damaged. The mark
/// is saved with the game and goes only when the player has closed the notice, so a game that ends before then tells
/// it at the next start.
class DamagedSaveNotice {
public:
    static constexpr const char* Key = "DamagedSaveNotice";

    /// Marks the notice for what this start made of a damaged file, if it found one.
    static void remember(engine::Preferences& preferences);
    /// Opens the notice if one is marked, and runs `then` once it has gone. False, with nothing run, when none is.
    static bool show(Action then);
};
