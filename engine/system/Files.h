#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Whole files as strings of bytes. Paths are plain strings, which keeps <filesystem> out of most of the game.
namespace engine {

/// Whether there is a regular file at the path.
bool fileExists(const std::string& path);

/// Larger than any file that the game itself keeps or ships.
inline constexpr std::size_t MaxFileSize = 64 << 20;

/// Nothing when the file is missing or unreadable, when it is no regular file (a device or a pipe, for instance,
/// which are never waited for) or when it holds more than `limit` bytes.
std::optional<std::string> readFile(const std::string& path, std::size_t limit = MaxFileSize);

/// Replaces the file, making its folder if need be. Whenever the process or the machine stops, the path holds the
/// old bytes or the new ones. Throws std::system_error.
void writeFileAtomically(const std::string& path, std::string_view bytes);

/// `$XDG_DATA_HOME/<appName>`, or `~/.local/share/<appName>`.
std::string defaultDataDir(std::string_view appName);

/// The folder that holds the running program.
std::string executableDir();

/// The variable's value; empty when it is not set.
std::string environmentVariable(const char* name);

} // namespace engine
