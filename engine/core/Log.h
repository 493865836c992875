#pragma once

#include <functional>
#include <string_view>

/// The engine's log: one line an entry on standard error, or wherever a tool or a test sends it.
namespace engine::log {

enum class Level { Trace, Info, Warning, Error, Off };

using Listener = std::function<void(Level, std::string_view)>;

void write(Level level, std::string_view text);
void trace(std::string_view text);
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);

/// Logs the exception being handled as an error. Call it from a catch block.
void currentException();

/// Entries below `level` are not printed. They still reach the listener, and errors are still counted.
void setPrintLevel(Level level);
Level printLevel();
void setListener(Listener listener);

/// Errors logged since the process started.
int errorCount();

/// Runs `action` and logs what it throws, so that one faulty callback cannot stop the frame.
template <class Action>
void guarded(Action&& action)
{
    try {
        action();
    } catch (...) {
        currentException();
    }
}

} // namespace engine::log
