#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Texts and integers by key, kept in `<data dir>/preferences.sqlite`. Reads and writes work on a copy in memory;
/// `commit` writes all changes in one transaction, so whatever one frame saved lands together or not at all.
///
/// A damaged file is set aside at the start. The backup, made at the last start that read the whole game, takes its
/// place, brought up to date with whatever could still be read; without such a copy, only what could be read is kept.
/// A file that is gone, while the backup holds a game, is replaced by the backup. The backup is written only when
/// its owner says, with `backUp`, that this start read every value well.
class Preferences {
public:
    /// What the start made of a damaged file.
    enum class Recovery {
        None,
        /// The copy from the last good start took its place.
        FromBackup,
        /// There was no earlier copy, and some of the damaged file could still be read.
        Salvaged,
        /// There was no earlier copy, and nothing could be read: a new game begins.
        NewGame,
        /// The file was gone, or was no file at all, and the backup took its place.
        Restored,
    };

    /// Why changes cannot be saved at present.
    enum class SaveProblem {
        None,
        DiskFull,
        /// The file or its folder cannot be written, for any other reason.
        Refused,
    };

    /// Makes the folder if need be. Throws a one-line std::runtime_error when it is unwritable or in use.
    explicit Preferences(const std::string& dataDir);
    /// Commits what is left.
    ~Preferences();

    bool has(std::string_view key) const;
    bool holdsText(std::string_view key) const;

    // A key that is missing, or holds the other kind of value, gives the fallback.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getLong(std::string_view key, std::int64_t fallback = 0) const;
    /// The text at the last good start before this one, or empty. Damage within a value shows only to its owner.
    std::string getBackedUpString(std::string_view key) const;
    /// What the key held at the last good start before this one, text or number, if anything.
    std::optional<std::variant<std::int64_t, std::string>> getBackedUp(std::string_view key) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value) { setLong(key, value); }
    void setLong(std::string_view key, std::int64_t value);
    void remove(std::string_view key);

    Recovery recovery() const;
    /// Where the damaged file was kept, or empty when the start found none.
    const std::string& damagedFile() const;
    /// Whether the start found a backup that it could not read, or read only in part.
    bool isBackupDamaged() const;

    /// Writes what this start found, before any change, beside the file as `preferences.sqlite.<suffix>`, unless such
    /// a file is there already. Gives its path, or empty when it could not be written, which is logged.
    std::string keepAsFound(std::string_view suffix);

    /// Makes what is held now the copy that a later start falls back on. Call it only once every value that this
    /// start read has proved sound; a failure is logged.
    void backUp();

    bool hasChanges() const;
    /// The application calls this at the end of each frame; it costs nothing when nothing has changed. After a
    /// failure, which is logged once, the changes are kept and the next call tries again.
    bool commit();
    /// What kept the last commit from saving; None once one has succeeded.
    SaveProblem saveProblem() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace engine
