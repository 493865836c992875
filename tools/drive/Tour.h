#pragma once

#include "game/shell/text/LanguageHelper.h"
#include "tools/drive/Driver.h"

namespace gallery {

/// Holds for every game that is started from now on.
void setDeviceLanguage(eLanguage language);

/// Takes a game that has just been started on a fresh data folder past all that a player reads: the cartoon, the HUDs,
/// the exhibits, the tutorial's steps and the services' sheets. `look` is called at each, with a unique name.
void tour(Driver& game, const std::function<void(const std::string& sight)>& look);
/// The same for the tutorial's steps alone, from a rich save.
void tourSteps(Driver& game, const std::function<void(const std::string& sight)>& look);

} // namespace gallery
