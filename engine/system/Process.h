#pragma once

#include <string>
#include <vector>

namespace engine {

/// Starts `arguments[0]`, found on the PATH, and lets it run on its own with no input or output. No shell reads
/// the arguments. False when the program could not be started.
bool startProgram(std::vector<std::string> arguments);

/// Whether a program of that name is on the PATH, as `startProgram` would find it.
bool isProgramOnPath(const std::string& name);

} // namespace engine
