#pragma once

#include "game/shell/settings/SettingsAsset.h"

/// How much the game logs: "Settings/DebugSettings", unless it was started with `--debug`.
class DebugSettings {
public:
    struct Console {
        KLib::Console::eLevel m_level = KLib::Console::eLevel::Off;
        /// Takes the place of the level when it is 0 or more.
        int customLevel = -1;

        KLib::Console::eLevel level() const;
        void describe(Fields& fields);
    };

    static DebugSettings& instance() { return settingsAsset<DebugSettings>("Settings/DebugSettings"); }

    /// Sets the log level: everything with `--debug`, the asset's level in its debug mode, and else errors only.
    void initialize();
    void describe(Fields& fields);

    bool isDebugMode() const;
    const Console& console() const { return m_console; }

private:
    bool m_isDebugMode = false;
    Console m_console;
};
