#pragma once

#include <string>
#include <vector>

namespace services {

/// Starts one of the desktop's programs, but only when a person is playing: never in a test or under a script.
/// False when the program is needed and missing.
bool startDesktopProgram(std::vector<std::string> arguments);

} // namespace services
