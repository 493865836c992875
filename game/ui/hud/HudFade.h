#pragma once

#include "game/Prelude.h"

/// How long the HUD's panels take to come and go.
inline constexpr float HudFadeTime = 0.2f;

/// Shows or hides a part of the HUD, at once or by fading `group` in unscaled time. `show` switches the part's
/// objects: before a fade in, and after a fade out.
void switchHudPart(Object& group, bool active, bool isFade, float fadeTime, std::function<void(bool)> show);
