#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Rules that span templates and tables. Both give one line a fault. They need a running application with the game's
// components registered, and content that has passed checkTemplates and checkTables.

/// Fish, crew and field maps: everything is placed where it can be caught, and agrees with its row.
std::vector<std::string> checkWorld(const std::filesystem::path& contentDir);
/// Pools, windows and scenes, as the start checks them in the install.
std::vector<std::string> checkScenes(const std::filesystem::path& contentDir);
