#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Binds every scene and template of the content folder, from its baked copy, and tests the rules that the game
/// relies on. One line a fault. Needs a running application with the game's components registered.
std::vector<std::string> checkTemplates(const std::filesystem::path& contentDir);
