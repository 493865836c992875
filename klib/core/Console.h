#pragma once

#include "engine/system/Format.h"

#include <exception>
#include <initializer_list>

namespace KLib {

/// The game's log, filtered by level. With arguments the text is a pattern for engine::format; alone it is written as
/// it stands. Nothing here throws: a failed assertion is an error line, and the caller goes on.
class Console {
public:
    enum class eLevel {
        Off = 0,
        Fatal = 100,
        Error = 200,
        Warn = 300,
        Info = 400,
        Debug = 500,
        Trace = 600,
        Max = 2147483647
    };

    static bool active();
    static void setActive(bool active);
    /// The highest level that is still written.
    static eLevel level();
    static void setLevel(eLevel level);
    static const std::string& prefix();
    static void setPrefix(std::string prefix);
    static bool isActive(eLevel checkLevel);

    static void trace(std::string_view text, const auto&... args) { write(eLevel::Trace, text, {args...}); }
    static void debug(std::string_view text, const auto&... args) { write(eLevel::Debug, text, {args...}); }
    static void info(std::string_view text, const auto&... args) { write(eLevel::Info, text, {args...}); }
    static void warning(std::string_view text, const auto&... args) { write(eLevel::Warn, text, {args...}); }
    static void error(std::string_view text, const auto&... args) { write(eLevel::Error, text, {args...}); }
    static void fatal(std::string_view text, const auto&... args) { write(eLevel::Fatal, text, {args...}); }
    static void exception(const std::exception& e);

    /// Gives back whether the condition holds, so that `if (!Console::assertThat(row)) return;` both logs and guards.
    static bool assertThat(const auto& condition)
    {
        if (!condition)
            error("Assertion failed:");
        return static_cast<bool>(condition);
    }

    static bool assertThat(const auto& condition, std::string_view text, const auto&... args)
    {
        if (!condition)
            writeAssertion(text, {args...});
        return static_cast<bool>(condition);
    }

    /// Runs `action` and passes what it throws to `exception`.
    static void guarded(auto&& action)
    {
        try {
            action();
        } catch (const std::exception& e) {
            exception(e);
        }
    }

private:
    using Args = std::initializer_list<engine::FormatArg>;

    static void write(eLevel level, std::string_view text, Args args);
    static void writeAssertion(std::string_view text, Args args);
};

} // namespace KLib
