#pragma once

#include "engine/system/Format.h"

#include <concepts>
#include <exception>
#include <initializer_list>
#include <source_location>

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

    /// A text and the place in the source that gives it.
    struct Located {
        template <class Text>
        requires std::convertible_to<const Text&, std::string_view>
        Located(const Text& text, std::source_location where = std::source_location::current())
            : text(text), where(where)
        {
        }

        std::string_view text;
        std::source_location where;
    };

    /// Gives back whether the condition holds, so that `if (!Console::assertThat(row)) return;` both logs and guards.
    /// The line names the caller's function and place, and the field when the condition is a component's field.
    static bool assertThat(const auto& condition, std::source_location where = std::source_location::current())
    {
        if (!condition)
            writeAssertion({"", where}, {}, &condition);
        return static_cast<bool>(condition);
    }

    static bool assertThat(const auto& condition, Located text, const auto&... args)
    {
        if (!condition)
            writeAssertion(text, {args...}, &condition);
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
    static void writeAssertion(const Located& text, Args args, const void* condition);
};

} // namespace KLib
