/*
 * Sends log entries to standard error and to one optional listener, counting errors as they pass.
 * The level helpers and the exception logger all end in the same write call, which works under one
 * lock on state shared by the whole process. The print level filters only the printed output.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine::log {
namespace {

// The mutex is recursive because the listener runs while it is held and may log again on the same
// thread.
struct State {
    std::recursive_mutex mutex;
    Level printLevel = Level::Info;
    Listener listener;
    std::atomic<int> errors = 0;
};

// Built on first use, so logging from another file's static initialiser finds it ready.
State& state()
{
    static State instance;
    return instance;
}

} // namespace

void write(Level level, std::string_view text)
{
    // Indexed by Level, so it must keep that enum's order and length.
    static constexpr const char* prefixes[] = {"", "", "warning: ", "error: ", ""};
    State& log = state();
    const std::scoped_lock lock(log.mutex);
    if (level == Level::Error)
        ++log.errors;
    if (level >= log.printLevel)
        std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
    if (log.listener)
        log.listener(level, text);
}

void trace(std::string_view text)
{
    write(Level::Trace, text);
}

void info(std::string_view text)
{
    write(Level::Info, text);
}

void warning(std::string_view text)
{
    write(Level::Warning, text);
}

void error(std::string_view text)
{
    write(Level::Error, text);
}

void currentException()
{
    try {
        // Rethrows to recover the exception's type; with none being handled, this would terminate
        // the program.
        throw;
    } catch (const std::exception& e) {
        error(std::string("Exception: ") + e.what());
    } catch (...) {
        error("Exception of an unknown type");
    }
}

void setPrintLevel(Level level)
{
    const std::scoped_lock lock(state().mutex);
    state().printLevel = level;
}

Level printLevel()
{
    const std::scoped_lock lock(state().mutex);
    return state().printLevel;
}

void setListener(Listener listener)
{
    const std::scoped_lock lock(state().mutex);
    state().listener = std::move(listener);
}

int errorCount()
{
    // The counter is atomic, so this read needs no lock.
    return state().errors;
}

} // namespace engine::log
