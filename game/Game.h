#pragma once

#include "engine/app/Application.h"

/// Makes an application whose first frame loads the game's first scene. An empty data folder means the player's own.
/// Throws a one-line message when the data folder or the assets cannot be used.
std::unique_ptr<engine::Application> startGame(engine::ApplicationOptions options);
