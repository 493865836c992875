#pragma once

/// Makes the components of the game, and of every layer under it, available to templates.
void registerGameComponents();
