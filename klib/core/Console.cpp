/*
 * Filters, formats and writes the game's log lines, and words failed assertions. The switch, the
 * level and the prefix live in one perRun<Settings>() object that the accessors read and change.
 * Messages from the level helpers pass through write, which tests isActive, puts the prefix in
 * front and picks an engine channel. writeAssertion first builds its text with the field and the
 * source place, then goes the same way.
 */
#include "klib/core/Console.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "klib/core/Prelude.h"

namespace KLib {

namespace {

struct Settings {
    bool active = true;
    Console::eLevel level = Console::eLevel::Max;
    std::string prefix;
};

// Fatal shares the Error channel, and Debug and Trace share the Trace one through the default.
log::Level channelOf(Console::eLevel level)
{
    switch (level) {
    case Console::eLevel::Fatal:
    case Console::eLevel::Error: return log::Level::Error;
    case Console::eLevel::Warn: return log::Level::Warning;
    case Console::eLevel::Info: return log::Level::Info;
    default: return log::Level::Trace;
    }
}

} // namespace

bool Console::active()
{
    return perRun<Settings>().active;
}

void Console::setActive(bool active)
{
    perRun<Settings>().active = active;
}

Console::eLevel Console::level()
{
    return perRun<Settings>().level;
}

void Console::setLevel(eLevel level)
{
    perRun<Settings>().level = level;
}

const std::string& Console::prefix()
{
    return perRun<Settings>().prefix;
}

void Console::setPrefix(std::string prefix)
{
    perRun<Settings>().prefix = std::move(prefix);
}

bool Console::isActive(eLevel checkLevel)
{
    // Lower numbers are graver, so the level is a ceiling: at Warn (300) an Error (200) passes and
    // an Info (400) does not.
    return active() && level() >= checkLevel;
}

void Console::exception(const std::exception& e)
{
    if (!active())
        return;
    const std::string text = typeName(typeid(e)) + ": " + e.what();
    // The text goes in as an argument, not as the pattern, so braces in what() are not read as
    // placeholders.
    error("exception: {0}", text);
    log::error(text);
}

void Console::write(eLevel level, std::string_view text, Args args)
{
    if (!isActive(level))
        return;
    const std::string line = prefix() + std::string(text);
    try {
        log::write(channelOf(level), args.size() == 0 ? line : vformat(line, {args.begin(), args.size()}));
    } catch (const FormatError&) {
        log::currentException();
    }
}

namespace {

/// The file from the root of the sources, such as "game/ui/hud/Bubbles.cpp".
std::string_view sourceFile(std::string_view file)
{
    // Must match this file's own path under the root. Built as /src/klib/core/Console.cpp, it
    // leaves /src/ as the root, and /src/game/A.cpp is shortened to game/A.cpp.
    static constexpr std::string_view Here = "klib/core/Console.cpp";
    const std::string_view here = std::source_location::current().file_name();
    const std::string_view root = here.ends_with(Here) ? here.substr(0, here.size() - Here.size()) : "";
    if (!root.empty() && file.starts_with(root))
        return file.substr(root.size());
    // A file that the build names from its own folder.
    while (file.starts_with("../"))
        file.remove_prefix(3);
    return file;
}

} // namespace

void Console::writeAssertion(const Located& text, Args args, const void* condition)
{
    if (!isActive(eLevel::Error))
        return;
    std::string line = std::string(text.text);
    try {
        // When formatting throws, the assignment does not happen and the line keeps its raw
        // pattern, so the assertion is still reported.
        if (args.size() > 0)
            line = vformat(line, {args.begin(), args.size()});
    } catch (const FormatError&) {
        log::currentException();
    }
    // A component's field names itself: the template that made the component maps nothing to it.
    if (const std::string field = engine::detail::nameOfHandle ? engine::detail::nameOfHandle(condition) : "";
        !field.empty())
        line += (line.empty() ? "" : "; ") + field + " is not set";
    const std::source_location& where = text.where;
    // Passed on without arguments, so write takes the line as it stands and braces in a function
    // name are not parsed.
    write(eLevel::Error,
          "Assertion failed: " + line + (line.empty() ? "(" : " (") + std::string(sourceFile(where.file_name())) + ':' +
              std::to_string(where.line()) + ", " + where.function_name() + ')',
          {});
}

} // namespace KLib
