#include "engine/system/Preferences.h"

#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <utility>
#include <variant>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<std::int64_t, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

/// What SQLite refused, and whether the file's content is to blame rather than the disk.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message, bool isDiskFull = false)
        : std::runtime_error(isDiskFull ? DiskFull : message), m_code(code), m_isDiskFull(isDiskFull)
    {
    }
    bool isDamage() const { return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB || m_code == SQLITE_ERROR; }
    bool isDiskFull() const { return m_isDiskFull; }

    static constexpr const char* DiskFull = "the disk is full";

private:
    int m_code;
    bool m_isDiskFull;
};

/// Whether a failed write of the file system ran out of room.
bool isOutOfSpace(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

/// One SQLite file with the preferences table. Every failure is a DatabaseError.
class Database {
public:
    explicit Database(const std::string& path)
    {
        sqlite3* handle = nullptr;
        const int code = sqlite3_open(path.c_str(), &handle);
        m_handle.reset(handle);
        check(code);
        // Until the file is known to be sound, closing it must not fold the log into it.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }

    void run(const char* sql) { check(sqlite3_exec(m_handle.get(), sql, nullptr, nullptr, nullptr)); }
    void createTable() { run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)"); }

    void prepareForWriting()
    {
        run("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
        createTable();
        sqlite3_db_config(m_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    void verify()
    {
        const Statement result = prepare("PRAGMA integrity_check(1)");
        if (step(result) && textAt(result, 0) != "ok")
            throw DatabaseError(SQLITE_CORRUPT, "the integrity check failed");
        // The file may be written to, so its header is to blame; no commit would ever succeed.
        if (sqlite3_db_readonly(m_handle.get(), "main") == 1)
            throw DatabaseError(SQLITE_CORRUPT, "the header forbids writing");
    }

    /// Rows read before a failure stay in `values`.
    void read(Values& values, const char* query = "SELECT key, value FROM preferences")
    {
        const Statement rows = prepare(query);
        while (step(rows)) {
            const int type = sqlite3_column_type(rows.get(), 1);
            if (type == SQLITE_TEXT || type == SQLITE_BLOB)
                values[textAt(rows, 0)] = textAt(rows, 1);
            else if (type != SQLITE_NULL)
                values[textAt(rows, 0)] = std::int64_t{sqlite3_column_int64(rows.get(), 1)};
        }
    }

    /// Stores the given keys in one transaction; those without a value are deleted.
    void write(const Values& values, const Keys& keys)
    {
        try {
            run("BEGIN IMMEDIATE");
            for (const std::string& key : keys) {
                const auto found = values.find(key);
                const Statement change = prepare(found == values.end() ? "DELETE FROM preferences WHERE key = ?"
                                                                       : "REPLACE INTO preferences VALUES (?, ?)");
                bind(change, 1, key);
                if (found != values.end())
                    std::visit([&](const auto& value) { bind(change, 2, value); }, found->second);
                step(change);
            }
            run("COMMIT");
        } catch (const DatabaseError&) {
            sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    /// The bytes of the whole file.
    std::string image()
    {
        sqlite3_int64 size = 0;
        const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
            sqlite3_serialize(m_handle.get(), "main", &size, 0), sqlite3_free);
        check(bytes ? SQLITE_OK : SQLITE_NOMEM);
        return {bytes.get(), bytes.get() + size};
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void check(int code) const
    {
        // SQLite calls a full disk met while growing its shared memory "disk I/O error"; the system says better.
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
            throw DatabaseError(code, sqlite3_errmsg(m_handle.get()),
                                code == SQLITE_FULL || isOutOfSpace(sqlite3_system_errno(m_handle.get())));
    }

    Statement prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(m_handle.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    bool step(const Statement& statement)
    {
        const int code = sqlite3_step(statement.get());
        check(code);
        return code == SQLITE_ROW;
    }

    void bind(const Statement& statement, int index, std::int64_t value)
    {
        check(sqlite3_bind_int64(statement.get(), index, value));
    }

    void bind(const Statement& statement, int index, const std::string& text)
    {
        check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    static std::string textAt(const Statement& row, int column)
    {
        const unsigned char* text = sqlite3_column_text(row.get(), column);
        return {text, text + sqlite3_column_bytes(row.get(), column)};
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_handle{nullptr, sqlite3_close};
};

/// Keeps other copies of the game out of the data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
    {
        std::error_code error;
        fs::create_directories(folder, error);
        const std::string path = folder + "/lock";
        if (!error && (m_file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) < 0) {
            error.assign(errno, std::generic_category());
            // A lock that is there and cannot be opened (a folder, another user's file) is at fault, not the folder.
            std::error_code ignored;
            if (fs::symlink_status(path, ignored).type() != fs::file_type::not_found)
                throw std::runtime_error(
                    format("Cannot open the lock file {0} in the data folder: {1}", path, error.message()));
        }
        if (error)
            throw std::runtime_error(format("Cannot write to the data folder {0}: {1}", folder, error.message()));
        if (flock(m_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(m_file);
            throw std::runtime_error(format("The data folder {0} is in use by another copy of the game", folder));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(m_file); }

private:
    int m_file = -1;
};

void writeNewDatabase(const std::string& path, const Values& values)
{
    Keys keys;
    for (const auto& entry : values)
        keys.insert(entry.first);
    Database database(":memory:");
    database.createTable();
    database.write(values, keys);
    writeFileAtomically(path, database.image());
}

/// Adds the rows that can still be reached, from both ends of the table, since a bad page stops a scan. False when
/// the file is there but damaged.
bool salvage(const std::string& path, Values& values)
{
    if (!fileExists(path))
        return true;
    bool isSound = true;
    for (const char* query : {"SELECT key, value FROM preferences ORDER BY rowid",
                              "SELECT key, value FROM preferences ORDER BY rowid DESC"}) {
        try {
            Database database(path);
            database.run("PRAGMA writable_schema=ON"); // Also makes SQLite accept a file that was cut short.
            database.read(values, query);
        } catch (const DatabaseError& error) {
            if (!error.isDamage())
                throw;
            isSound = false;
        }
    }
    return isSound;
}

/// Copies the damaged file and its log to an unused name, which is returned. The file itself stays until its
/// replacement is complete, so being killed halfway does not look like a first start.
std::string unusedAsideName(const std::string& path)
{
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number)
        aside = format("{0}.damaged-{1}", path, number);
    return aside;
}

std::string setAside(const std::string& path)
{
    const std::string aside = unusedAsideName(path);
    fs::copy_file(path, aside);
    if (fs::exists(path + "-wal"))
        fs::rename(path + "-wal", aside + "-wal");
    fs::remove(path + "-shm");
    return aside;
}

/// Adds what the backup holds. Something that is no file where the backup belongs (a folder, a pipe, a link to nowhere
/// or to a device) is a backup that cannot be read: it is kept under a damaged name beside it, which leaves the place
/// free for the next backup. False when the backup is there but damaged.
bool readBackup(const std::string& backupPath, Values& backedUp)
{
    if (!fs::exists(fs::symlink_status(backupPath)) || fileExists(backupPath))
        return salvage(backupPath, backedUp);
    const std::string aside = unusedAsideName(backupPath);
    fs::rename(backupPath, aside);
    log::warning(format("The backup of the saved game was no file; it is kept as {0}", aside));
    return false;
}

/// What a start found, and where it kept a damaged file.
struct Start {
    Preferences::Recovery recovery = Preferences::Recovery::None;
    std::string damagedFile;
    bool isBackupDamaged = false;
};

std::string describe(const Start& start)
{
    const char* const noCopy = start.isBackupDamaged ? "the earlier copy is damaged too" : "there is no earlier copy";
    switch (start.recovery) {
    case Preferences::Recovery::FromBackup:
    case Preferences::Recovery::Restored:
        return "the copy from the last good start took its place, with whatever could still be read of it";
    case Preferences::Recovery::Salvaged: return format("{0}; what could still be read of it was kept", noCopy);
    default: return format("{0} and nothing could be read of it; a new game begins", noCopy);
    }
}

/// A saved game that is gone, or is no file that could hold one (a link to nowhere or to a device), while a backup
/// holds a game: the backup takes its place. Whatever stood in its way is kept under a damaged name.
Values restoreMissing(const std::string& path, const std::string& backupPath, Values& backedUp, Start& start)
{
    start.isBackupDamaged = !readBackup(backupPath, backedUp);
    if (fs::exists(fs::symlink_status(path))) {
        start.damagedFile = unusedAsideName(path);
        fs::rename(path, start.damagedFile);
    }
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
    writeNewDatabase(path, backedUp);
    if (!backedUp.empty())
        start.recovery = Preferences::Recovery::Restored;
    else if (start.isBackupDamaged || !start.damagedFile.empty())
        start.recovery = Preferences::Recovery::NewGame;
    if (start.recovery != Preferences::Recovery::None)
        log::warning(
            format("The saved game was missing{0}: {1}",
                   start.damagedFile.empty() ? "" : format(" (kept what stood in its place as {0})", start.damagedFile),
                   describe(start)));
    return backedUp;
}

/// `backedUp` gets what the backup held before this start.
Values loadOrRecover(const std::string& path, const std::string& backupPath, Values& backedUp, Start& start)
{
    Values values;
    if (!fileExists(path))
        return restoreMissing(path, backupPath, backedUp, start);
    if (access(path.c_str(), W_OK) != 0)
        throw std::runtime_error(std::strerror(errno));

    try {
        Database database(path);
        database.verify();
        database.read(values);
    } catch (const DatabaseError& error) {
        if (!error.isDamage())
            throw;
        start.isBackupDamaged = !readBackup(backupPath, backedUp);
        values = backedUp;
        salvage(path, values);
        start.damagedFile = setAside(path);
        writeNewDatabase(path, values);
        start.recovery = !backedUp.empty() ? Preferences::Recovery::FromBackup
                         : !values.empty() ? Preferences::Recovery::Salvaged
                                           : Preferences::Recovery::NewGame;
        log::warning(format("The saved game was damaged ({0}): {1}. The damaged file is kept as {2}", error.what(),
                            describe(start), start.damagedFile));
        return values;
    }

    // What the backup holds stays until the game has read all of this one.
    start.isBackupDamaged = !readBackup(backupPath, backedUp);
    return values;
}

/// The error of a file operation, naming a full disk as such.
std::string reasonOf(const std::system_error& error)
{
    return isOutOfSpace(error.code().value()) ? DatabaseError::DiskFull : error.what();
}

} // namespace

struct Preferences::State {
    explicit State(const std::string& dataDir)
        : lock(dataDir), path(dataDir + "/preferences.sqlite"), backupPath(dataDir + "/preferences.backup.sqlite")
    {
    }

    template <class T>
    const T* find(std::string_view key) const
    {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void set(std::string_view key, Value value)
    {
        if (const auto found = values.find(key); found != values.end() && found->second == value)
            return;
        values[std::string(key)] = std::move(value);
        changed.emplace(key);
    }

    FolderLock lock;
    std::string path, backupPath;
    std::optional<Database> database;
    Values values, found, backedUp;
    Start start;
    Keys changed;
    SaveProblem problem = SaveProblem::None;
};

Preferences::Preferences(const std::string& dataDir) : m_state(std::make_unique<State>(dataDir))
{
    try {
        m_state->values = loadOrRecover(m_state->path, m_state->backupPath, m_state->backedUp, m_state->start);
        m_state->found = m_state->values;
        m_state->database.emplace(m_state->path).prepareForWriting();
    } catch (const std::system_error& error) {
        throw std::runtime_error(format("Cannot write to {0}: {1}", m_state->path, reasonOf(error)));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(format("Cannot write to {0}: {1}", m_state->path, error.what()));
    }
}

Preferences::~Preferences()
{
    commit();
}

bool Preferences::has(std::string_view key) const
{
    return m_state->values.contains(key);
}

bool Preferences::holdsText(std::string_view key) const
{
    return m_state->find<std::string>(key) != nullptr;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const
{
    const auto* text = m_state->find<std::string>(key);
    return text ? *text : std::string(fallback);
}

std::string Preferences::getBackedUpString(std::string_view key) const
{
    const auto value = getBackedUp(key);
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string();
}

std::optional<Value> Preferences::getBackedUp(std::string_view key) const
{
    const auto found = m_state->backedUp.find(key);
    return found == m_state->backedUp.end() ? std::nullopt : std::optional<Value>(found->second);
}

int Preferences::getInt(std::string_view key, int fallback) const
{
    return static_cast<int>(std::clamp<std::int64_t>(getLong(key, fallback), INT_MIN, INT_MAX));
}

std::int64_t Preferences::getLong(std::string_view key, std::int64_t fallback) const
{
    const auto* number = m_state->find<std::int64_t>(key);
    return number ? *number : fallback;
}

void Preferences::setString(std::string_view key, std::string_view value)
{
    m_state->set(key, std::string(value));
}

void Preferences::setLong(std::string_view key, std::int64_t value)
{
    m_state->set(key, value);
}

void Preferences::remove(std::string_view key)
{
    if (m_state->values.erase(std::string(key)) > 0)
        m_state->changed.emplace(key);
}

Preferences::Recovery Preferences::recovery() const
{
    return m_state->start.recovery;
}

const std::string& Preferences::damagedFile() const
{
    return m_state->start.damagedFile;
}

bool Preferences::isBackupDamaged() const
{
    return m_state->start.isBackupDamaged;
}

std::string Preferences::keepAsFound(std::string_view suffix)
{
    const std::string copy = format("{0}.{1}", m_state->path, suffix);
    try {
        if (!fs::exists(fs::symlink_status(copy)))
            writeNewDatabase(copy, m_state->found);
        log::info(format("The saved game as this start found it is kept as {0}", copy));
        return copy;
    } catch (const std::system_error& error) {
        log::warning(format("Cannot keep a copy of the saved game as {0}: {1}", copy, reasonOf(error)));
    } catch (const std::runtime_error& error) {
        log::warning(format("Cannot keep a copy of the saved game as {0}: {1}", copy, error.what()));
    }
    return {};
}

void Preferences::backUp()
{
    try {
        writeNewDatabase(m_state->backupPath, m_state->values);
        log::info("The saved game is backed up");
    } catch (const std::system_error& error) {
        log::warning(format("Cannot back up the saved game: {0}", reasonOf(error)));
    } catch (const std::runtime_error& error) {
        log::warning(format("Cannot back up the saved game: {0}", error.what()));
    }
}

Preferences::SaveProblem Preferences::saveProblem() const
{
    return m_state->problem;
}

bool Preferences::hasChanges() const
{
    return !m_state->changed.empty();
}

bool Preferences::commit()
{
    State& state = *m_state;
    if (state.changed.empty())
        return true;
    try {
        state.database->write(state.values, state.changed);
    } catch (const DatabaseError& error) {
        const SaveProblem problem = error.isDiskFull() ? SaveProblem::DiskFull : SaveProblem::Refused;
        if (std::exchange(state.problem, problem) != problem)
            log::error(format("Cannot save to {0}: {1}; will keep trying", state.path, error.what()));
        return false;
    }
    state.changed.clear();
    if (std::exchange(state.problem, SaveProblem::None) != SaveProblem::None)
        log::info("Saving works again");
    return true;
}

} // namespace engine
