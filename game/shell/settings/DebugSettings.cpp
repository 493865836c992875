/*
 * Combines the asset's debug flag and console level with the start options to decide what gets
 * logged. The debug option outranks the asset, whose console level counts only in the asset's own
 * debug mode.
 */
#include "game/shell/settings/DebugSettings.h"

#include "engine/app/Application.h"

using eLevel = KLib::Console::eLevel;

eLevel DebugSettings::Console::level() const
{
    // 0 already counts as a custom level, so only a negative number leaves m_level in force.
    return customLevel >= 0 ? static_cast<eLevel>(customLevel) : m_level;
}

void DebugSettings::Console::describe(Fields& fields)
{
    fields("level", m_level);
    fields("customLevel", customLevel);
}

void DebugSettings::initialize()
{
    const ApplicationOptions& options = Application::current().options();
    KLib::Console::setLevel(options.debug ? eLevel::Trace : m_isDebugMode ? m_console.level() : eLevel::Error);
    // Tools and tests choose for themselves what reaches their terminal.
    if (options.interactive)
        log::setPrintLevel(isDebugMode() ? log::Level::Trace : log::Level::Error);
}

void DebugSettings::describe(Fields& fields)
{
    fields("isDebugMode", m_isDebugMode);
    fields("console", m_console);
}

// Either source is enough.
bool DebugSettings::isDebugMode() const
{
    return m_isDebugMode || Application::current().options().debug;
}
