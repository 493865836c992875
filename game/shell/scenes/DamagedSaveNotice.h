#pragma once

#include "game/Prelude.h"

namespace engine {
class Preferences;
}
struct RecordsRead;
struct StaleEntry;
enum class eUserDataKey;

/// Tells the player, once and in their language, what became of a saved game that the start found damaged or gone,
/// and which parts of it had to come from the backup or start over; or which parts of this device's game a cloud load
/// kept, since the cloud save did not hold them as the game writes them; what a save lost because this version of the
/// game no longer has it; and that a newer version wrote it. The marks are saved with the game and go only when the
/// player has closed the notice, so a game that ends before then tells it at the next start.
class DamagedSaveNotice {
public:
    static constexpr const char* Key = "DamagedSaveNotice";
    // The records named in the notice, as space-separated keys.
    static constexpr const char* FromBackupKey = "DamagedSaveNotice.fromBackup";
    static constexpr const char* ResetKey = "DamagedSaveNotice.reset";
    static constexpr const char* CloudKeptKey = "DamagedSaveNotice.cloudKept";
    /// What was taken out, as `<what>=<count>` words.
    static constexpr const char* StaleKey = "DamagedSaveNotice.stale";
    static constexpr const char* NewerKey = "DamagedSaveNotice.newer";

    /// Marks the notice for what this start made of a damaged or missing file, if it found one.
    static void remember(engine::Preferences& preferences);
    /// Adds the records that this start could not read as they were stored, and what they lost.
    static void remember(engine::Preferences& preferences, const RecordsRead& read);
    /// Adds the records that a cloud load left as they were here.
    static void rememberCloudKept(engine::Preferences& preferences, const std::vector<eUserDataKey>& kept);
    /// Adds what a load took out of the records, and whether a newer version of the game wrote them.
    static void rememberStale(engine::Preferences& preferences, const std::vector<StaleEntry>& stale, bool isNewer);
    /// Opens the notice if one is marked, and runs `then` once it has gone. False, with nothing run, when none is.
    static bool show(Action then);
    /// The notice's text, or empty when none is marked.
    static std::string text();
};
