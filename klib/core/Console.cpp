#include "klib/core/Console.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "klib/core/Prelude.h"

namespace KLib {

namespace {

struct Settings {
    bool active = true;
    Console::eLevel level = Console::eLevel::Max;
    std::string prefix;
};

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
    return active() && level() >= checkLevel;
}

void Console::exception(const std::exception& e)
{
    if (!active())
        return;
    const std::string text = typeName(typeid(e)) + ": " + e.what();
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

void Console::writeAssertion(std::string_view text, Args args)
{
    write(eLevel::Error, "Assertion failed: " + std::string(text), args);
}

} // namespace KLib
