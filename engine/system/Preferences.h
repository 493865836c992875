#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Texts and integers by key, kept in `<data dir>/preferences.sqlite`. Reads and writes work on a copy in memory;
/// `commit` writes all changes in one transaction, so whatever one frame saved lands together or not at all.
///
/// A damaged file is set aside at the start. The copy made at the last good start takes its place, brought up to
/// date with whatever could still be read; without such a copy, only what could be read is kept.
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

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value) { setLong(key, value); }
    void setLong(std::string_view key, std::int64_t value);
    void remove(std::string_view key);

    Recovery recovery() const;
    /// Where the damaged file was kept, or empty when the start found none.
    const std::string& damagedFile() const;

    bool hasChanges() const;
    /// The application calls this at the end of each frame; it costs nothing when nothing has changed. After a
    /// failure, which is logged once, the changes are kept and the next call tries again.
    bool commit();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace engine
