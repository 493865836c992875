/*
 * Damages the stored records of a saved game and judges what two starts of the game make of them.
 * The fixture writes one sound save, works out from its backup the SQL for each damage and record,
 * and builds a folder for each case. It then spawns this same program again, with a filter that
 * selects the child test and an environment variable that names the folder. The child reads the
 * `case` file there, plays the case and writes a `result` file, which the parent reads together
 * with the exit status. The two processes pass data through these files, so a change to either
 * format must be made on both sides.
 */
#include "engine/core/Random.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/Preferences.h"
#include "game/data/save/Records.h"
#include "game/data/user/User.h"
#include "game/shell/settings/GameConstants.h"
#include "klib/core/data/AES.h"
#include "tests/play/monkey/Saves.h"
#include "tests/support/EngineTest.h"

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

extern char** environ;

// Every record of a saved game, damaged in every way that a disk, a synchronising program or a hand might leave it,
// with a sound backup, without one, and with the backup's copy damaged the same way. Each case is two starts of the
// game in a process of its own, so that a crash or a hang is counted instead of ending the run.

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Names the folder of one case to the child process. The child test skips itself when the variable
// is unset, so a run of the whole program passes over it.
constexpr const char* CaseVariable = "LUREWICK_RECORD_DAMAGE_CASE";

// The numbers matter: they are written into the `case` file, where the child compares them as
// text, and they choose the record that the huge damage hits.
enum class Backup { Sound, None, Damaged };
constexpr std::pair<Backup, const char*> Backups[] = {
    {Backup::Sound, "sound backup"}, {Backup::None, "no backup"}, {Backup::Damaged, "backup damaged too"}};

// These names are also keys: damageSql() compares them, m_sql is looked up by them, and the totals
// recognise two of them at the start of a case's name. A new name needs a branch in damageSql(),
// or it falls through to random bytes.
const char* const Damages[] = {"missing",      "SQL NULL",     "text null", "integer",   "wrong type",  "null entries",
                               "out of range", "deep nesting", "huge",      "cut short", "random bytes"};

std::string encrypted(const std::string& json)
{
    return KLib::AES::Encode(json, GameConstants::AESIv(), GameConstants::AESKey());
}

std::string decrypted(const std::string& text)
{
    return KLib::AES::Decode(text, GameConstants::AESIv(), GameConstants::AESKey());
}

// Makes an SQL text literal by doubling each single quote: it's becomes 'it''s'.
std::string quoted(const std::string& text)
{
    std::string sql = "'";
    for (const char letter : text)
        sql += letter == '\'' ? std::string("''") : std::string(1, letter);
    return sql + "'";
}

// Makes an SQL blob literal with two digits for each byte, so the bytes 00 and ff become X'00ff'.
// Zero bytes survive this way, which they would not in a statement passed as a C string.
std::string hex(const std::string& bytes)
{
    std::string digits = "X'";
    // The bytes are taken as unsigned because a signed 0x80 would widen to ffffff80, of which the
    // three-byte buffer would keep only ff.
    for (const unsigned char byte : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        digits += pair;
    }
    return digits + "'";
}

/// The SQL that damages one record of a preferences file. Needs a running game for the cipher.
std::string damageSql(const std::string& damage, const std::string& key, const std::string& sound, Random& random)
{
    // `sound` is the encrypted text as it is stored. Damage to the content is done on the plain
    // JSON and encrypted again, so that it gets past the cipher and reaches the reader of the
    // record.
    const std::string json = decrypted(sound);
    // The value goes into the statement as it stands, so a caller passes a whole SQL expression
    // and quotes any text itself.
    const auto set = [&](const std::string& value) {
        return format("UPDATE preferences SET value = {0} WHERE key = {1}", value, quoted(key));
    };
    if (damage == "missing")
        return format("DELETE FROM preferences WHERE key = {0}", quoted(key));
    if (damage == "SQL NULL")
        return set("NULL");
    if (damage == "text null")
        return set(quoted(encrypted("null")));
    if (damage == "integer")
        return set("7");
    if (damage == "wrong type")
        return set(quoted(encrypted(R"(["a record", 1])")));
    // Puts a null at the front of each array that has entries: [1,2] becomes [null,1,2], while []
    // stays as it is because the lookahead wants something other than a closing bracket.
    if (damage == "null entries")
        return set(quoted(encrypted(std::regex_replace(json, std::regex(R"(\[(?=[^\]]))"), "[null,"))));
    // Replaces digits that directly follow a colon, an opening bracket or a comma with the lowest
    // 32-bit integer: {"a":5,"b":[1,2]} becomes {"a":-2147483648,"b":[-2147483648,-2147483648]}. A
    // number that is already negative does not match.
    if (damage == "out of range")
        return set(quoted(encrypted(std::regex_replace(json, std::regex(R"(([:\[,])\d+)"), "$1-2147483648"))));
    if (damage == "deep nesting") {
        // Well formed, in a member that the game does not know: only the guard against deep nesting refuses it.
        const std::string deep = R"("deep":)" + std::string(100'000, '[') + std::string(100'000, ']');
        // The record's own opening brace is dropped and a new one written before the deep member.
        // The comma is added only if members follow: {"a":1} becomes {"deep":[...],"a":1}, but {}
        // must become {"deep":[...]} without one.
        return set(quoted(encrypted("{" + deep + (json.size() > 2 ? "," : "") + json.substr(1))));
    }
    // SQLite builds the value itself, 25,000,000 zero bytes as 50,000,000 digits, so the statement
    // stays short.
    if (damage == "huge")
        return set("hex(zeroblob(25000000))");
    if (damage == "cut short")
        return set(quoted(sound.substr(0, sound.size() - 1)));
    // Reached by "random bytes" and by any name not matched above. The value is written as a blob,
    // not as text.
    std::string bytes(random.range(1, 2000), '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random.range(0, 256));
    return set(hex(bytes));
}

void runSql(const fs::path& file, const std::string& sql)
{
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // Runs the whole list of statements and stops at the first that fails. The exception keeps a
    // case from being played on a file that was never damaged.
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database));
    sqlite3_close(database);
}

/// A stored value as it is, with its kind: "" when there is none.
std::string storedValue(const Preferences& preferences, const std::string& key)
{
    if (!preferences.has(key))
        return "";
    // The prefix keeps the text 7 ("text:7") apart from the number 7 ("integer:7"). runCase()
    // writes the same prefix before the sound text when it compares.
    return preferences.holdsText(key) ? "text:" + preferences.getString(key)
                                      : "integer:" + toText(preferences.getLong(key));
}

/// What a case saw, as one line: the notice, then an outcome for each damaged record.
struct CaseResult {
    bool isHung = false;
    std::string told;
    // Stays empty when the first start hangs, since nothing is compared then.
    std::map<std::string, std::string> outcomes;
};

// Waits until the game either shows a message window or has a play state. A message is read
// without its button's label and dismissed, and the play state is then awaited again. The result
// is empty when no message came; `isHung` is set when a wait runs out.
std::string waitForStart(Driver& game, bool& isHung)
{
    std::string told;
    const auto isTold = [&] { return std::ranges::count(game.state().windows, "UIMessageWindow") > 0; };
    isHung = !game.waitFor([&] { return isTold() || game.state().playState.has_value(); }, 60);
    if (!isHung && isTold()) {
        game.wait(0.5);
        for (const std::string& text : game.texts())
            if (text != "OK")
                told += text;
        game.tap(game.control("OkButton"));
        isHung = !game.waitFor([&] { return game.state().playState.has_value(); }, 60);
    }
    return told;
}

/// One case, in the process that runs it: two starts, and what became of each damaged record.
CaseResult runCase(const fs::path& folder, const std::vector<std::string>& keys, const StoredRecords& sound,
                   const std::map<std::string, std::string>& damaged, bool hasSoundBackup)
{
    CaseResult result;
    Driver game(quietGame(folder, 1));
    result.told = waitForStart(game, result.isHung);
    if (result.isHung)
        return result;
    game.restart();
    // The second start is there to show whether the game has settled: a notice now is recorded by
    // a mark and not by its text. This call overwrites `isHung`, which is false at this point.
    if (!waitForStart(game, result.isHung).empty())
        result.told += " | told again";
    const Preferences& preferences = game.app().preferences();
    for (const std::string& key : keys) {
        const std::string now = storedValue(preferences, key), before = damaged.at(key);
        bool isKeptAside = false;
        // Looks for the damaged value under the names that end in .unreadable, .unreadable-2 and
        // so on up to -9. An empty `before` must be left out, because storedValue() gives "" for
        // an absent copy too and the two would match.
        for (int number = 1; number < 10 && !isKeptAside; ++number)
            isKeptAside =
                !before.empty() &&
                storedValue(preferences, key + ".unreadable" + (number == 1 ? "" : "-" + toText(number))) == before;
        // The first test that holds decides. A record that was deleted has an empty `before`:
        // still absent, it counts as kept in place, and with a new value as nothing stored. Lost
        // is what remains: a stored value that was replaced, has no copy aside and did not come
        // back from a sound backup.
        const std::string outcome = now == "text:" + sound.at(key) && hasSoundBackup ? "restored"
                                    : isKeptAside                                    ? "kept aside"
                                    : now == before                                  ? "kept in place"
                                    : before.empty()                                 ? "nothing stored"
                                                                                     : "lost";
        result.outcomes[key] = outcome;
    }
    return result;
}

// Takes the keys to run from 0 without gaps. Their order decides which share of the sweep a record
// falls into.
std::vector<std::string> recordKeys()
{
    std::vector<std::string> keys;
    for (int key = 0; key < UserDataKeyCount; ++key)
        keys.emplace_back(nameOf(static_cast<eUserDataKey>(key)));
    return keys;
}

// prepare() must come before makeCase(), which copies the sound backup and looks up the prepared
// SQL.
class SavedRecordDamageTest : public testing::Test {
protected:
    /// A player halfway through, whose second start has backed the game up.
    void prepare()
    {
        m_sound = m_folder.path() / "sound";
        writeSaves(m_sound, Progress::Middle, 7);
        Driver game(quietGame(m_sound, 7));
        ASSERT_TRUE(game.waitFor([] { return User::instance().isInitialized(); }, 30));
        game.quit();
        ASSERT_TRUE(fs::exists(m_sound / "preferences.backup.sqlite"));
        {
            // Preferences is opened on a folder, so the backup is copied to another one under the
            // main file's name in order to be read.
            const TempFolder copy;
            fs::copy_file(m_sound / "preferences.backup.sqlite", copy.path() / "preferences.sqlite");
            m_records = storedRecords(Preferences(copy.path()));
        }
        // The statements are made once and used for all three states of the backup. A main file
        // and its damaged backup therefore receive the same bytes, even for the random damage.
        Random random(7);
        for (const std::string damage : Damages)
            for (const auto& [key, sound] : m_records)
                m_sql[{damage, key}] = damageSql(damage, key, sound, random);
    }

    /// The case's folder, with the damage done.
    fs::path makeCase(int number, const std::string& damage, Backup backup, const std::vector<std::string>& keys)
    {
        const fs::path folder = m_folder.path() / toText(number);
        fs::create_directories(folder);
        // The main file starts as a copy of the backup, so the two differ afterwards only by the
        // damage.
        fs::copy_file(m_sound / "preferences.backup.sqlite", folder / "preferences.sqlite");
        if (backup != Backup::None)
            fs::copy_file(m_sound / "preferences.backup.sqlite", folder / "preferences.backup.sqlite");
        std::string sql = "BEGIN;";
        for (const std::string& key : keys)
            sql += m_sql.at({damage, key}) + ";";
        runSql(folder / "preferences.sqlite", sql + "COMMIT");
        if (backup == Backup::Damaged)
            runSql(folder / "preferences.backup.sqlite", sql + "COMMIT");
        // The order is fixed, as the child reads it back line by line: the damage, the number of
        // the backup's state, then one key to a line. Each stream is a temporary that closes at
        // the end of its statement, so the appending ones find the earlier lines written.
        std::ofstream(folder / "case") << damage << '\n' << static_cast<int>(backup) << '\n';
        for (const std::string& key : keys)
            std::ofstream(folder / "case", std::ios::app) << key << '\n';
        return folder;
    }

    /// Runs every case, a few at a time, each in a process of its own, and prints the figures. With every record
    /// alone, only the records of one `share` of `shares` are damaged.
    void sweep(bool isEveryKeyAlone, int share = 0, int shares = 1)
    {
        prepare();
        struct Case {
            std::string name;
            fs::path folder;
            // 0 before the start, the process id while it runs, and -1 once it has ended.
            pid_t process = 0;
            std::chrono::steady_clock::time_point started;
            // Empty when the child exited with status 0. A hang that the child noticed itself
            // stands in its `result` file instead.
            std::string verdict;
        };
        std::vector<Case> cases;
        const std::vector<std::string> keys = recordKeys();
        for (const auto& [backup, backupName] : Backups) {
            for (const std::string damage : Damages) {
                // Every record at once, but the huge one alone: a 50 MB record is enough to carry.
                std::vector<std::vector<std::string>> sets;
                if (isEveryKeyAlone) {
                    // Steps through the keys by the number of shares: with 22 records and 4
                    // shares, share 1 takes records 1, 5, 9, 13, 17 and 21.
                    for (size_t key = share; key < keys.size(); key += shares)
                        sets.push_back({keys[key]});
                } else if (damage == "huge")
                    sets.push_back({keys[static_cast<int>(backup) * 7 % keys.size()]});
                else
                    sets.push_back(keys);
                for (const auto& set : sets) {
                    // The damage must stay at the front of the name, because the totals below test
                    // for it with starts_with().
                    const std::string name =
                        format("{0}, {1}, {2}", damage, backupName, set.size() == 1 ? set[0] : "every record");
                    cases.push_back({name, makeCase(std::ssize(cases), damage, backup, set)});
                }
            }
        }

        const std::string program = fs::read_symlink("/proc/self/exe");
        constexpr int Parallel = 4;
        constexpr auto Limit = std::chrono::seconds(120);
        size_t next = 0, done = 0;
        // A pass either starts one child and goes round again, or, with all places taken or no
        // case left to start, polls the running ones and sleeps. `done` grows for children that
        // exit and for those that are killed, so the loop ends once each case is settled.
        while (done < cases.size()) {
            const auto running = std::ranges::count_if(cases, [](const Case& it) { return it.process > 0; });
            if (running < Parallel && next < cases.size()) {
                Case& started = cases[next++];
                const std::string variable = format("{0}={1}", CaseVariable, started.folder.string());
                // The argument and environment arrays hold bare pointers into these strings, which
                // therefore have to live until posix_spawn() has returned. The filter must match
                // the name of the child test at the end of the file.
                std::vector<std::string> arguments = {program, "--gtest_filter=ChildSavedRecordDamage.OneCase"};
                std::vector<char*> argv;
                for (std::string& argument : arguments)
                    argv.push_back(argument.data());
                argv.push_back(nullptr);
                std::vector<char*> env;
                for (char** it = environ; *it; ++it)
                    env.push_back(*it);
                env.push_back(const_cast<char*>(variable.c_str()));
                env.push_back(nullptr);
                posix_spawn_file_actions_t actions;
                posix_spawn_file_actions_init(&actions);
                posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
                posix_spawn_file_actions_addopen(&actions, 2, (started.folder / "stderr").c_str(),
                                                 O_WRONLY | O_CREAT | O_TRUNC, 0644);
                ASSERT_EQ(posix_spawn(&started.process, program.c_str(), &actions, nullptr, argv.data(), env.data()),
                          0);
                posix_spawn_file_actions_destroy(&actions);
                started.started = std::chrono::steady_clock::now();
                continue;
            }
            for (Case& it : cases) {
                if (it.process <= 0)
                    continue;
                int status = 0;
                // With WNOHANG the call returns 0 while the child still runs, so only an ended one
                // matches. A failed check in the child gives a non-zero status and so counts as a
                // crash as well.
                if (waitpid(it.process, &status, WNOHANG) == it.process) {
                    it.verdict = WIFSIGNALED(status)        ? format("crash (signal {0})", WTERMSIG(status))
                                 : WEXITSTATUS(status) != 0 ? "crash (status " + toText(WEXITSTATUS(status)) + ")"
                                                            : "";
                    it.process = -1;
                    ++done;
                } else if (std::chrono::steady_clock::now() - it.started > Limit) {
                    kill(it.process, SIGKILL);
                    // Waits for the killed child so that it does not stay behind as a zombie.
                    waitpid(it.process, nullptr, 0);
                    it.verdict = "hang";
                    it.process = -1;
                    ++done;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }

        // `lost`, `silent` and `told` count cases, while `records` and `outcomes` count single
        // records.
        int crashes = 0, hangs = 0, lost = 0, silent = 0, told = 0, records = 0;
        std::map<std::string, int> outcomes;
        for (const Case& it : cases) {
            // A child that crashed or was killed may have left no file. It then has no notice and
            // no records here, and its verdict alone makes it a fault.
            const std::string report = readFile(it.folder / "result").value_or("");
            if (it.verdict.starts_with("crash"))
                ++crashes;
            if (it.verdict == "hang" || report.starts_with("hang"))
                ++hangs;
            std::istringstream lines(report);
            std::string notice, line;
            std::getline(lines, notice);
            if (!notice.empty())
                ++told;
            // Null entries and values out of range are read as the game has always read its own records: leniently,
            // and stored again in the form that it made of them. These are counted apart.
            const bool isLenient = it.name.starts_with("null entries") || it.name.starts_with("out of range");
            bool isLost = false, isSilent = false;
            while (std::getline(lines, line)) {
                // A line is the key, a space and the outcome, which may itself contain spaces:
                // only the first space divides them.
                std::string outcome = line.substr(line.find(' ') + 1);
                if (isLenient && outcome == "lost")
                    outcome = "read leniently and stored again";
                ++records;
                ++outcomes[outcome];
                isLost = isLost || outcome == "lost";
                isSilent = isSilent || (outcome == "kept aside" && notice.empty());
            }
            lost += isLost;
            silent += isSilent;
            const bool isFault = !it.verdict.empty() || isLost || isSilent || report.starts_with("hang");
            if (isFault || std::getenv("LUREWICK_LOG"))
                std::cout << it.name << ": " << (it.verdict.empty() ? "" : it.verdict + "; ")
                          << (notice.empty() ? "not told" : "told \"" + notice.substr(0, 160) + "\"") << '\n';
            EXPECT_FALSE(isFault) << it.name << "\n"
                                  << report << readFile(it.folder / "stderr").value_or("").substr(0, 2000);
        }
        std::cout << format("Damaged records: {0} cases, {1} records, {2} crashes, {3} hangs, {4} with a record lost, "
                            "{5} told, {6} not told of a change",
                            cases.size(), records, crashes, hangs, lost, told, silent);
        for (const auto& [outcome, count] : outcomes)
            std::cout << format("; {0} {1}", count, outcome);
        std::cout << std::endl;
    }

    TempFolder m_folder;
    fs::path m_sound;
    // The encrypted text of each record in the sound backup, by key.
    StoredRecords m_records;
    // The statement for each pair of damage and key, without the closing semicolon, which
    // makeCase() adds.
    std::map<std::pair<std::string, std::string>, std::string> m_sql;
};

// Gives 33 cases, 11 kinds of damage for each of 3 states of the backup.
TEST_F(SavedRecordDamageTest, EveryKindOfDamageToEveryRecordIsSurvived)
{
    sweep(false);
}

/// The records are shared out among this many tests, which run side by side, so that a busy machine does not take the
/// whole sweep past a test's time limit.
constexpr int RecordShares = 4;

class SavedRecordAloneDamageTest : public SavedRecordDamageTest, public testing::WithParamInterface<int> {};

TEST_P(SavedRecordAloneDamageTest, EachRecordAloneIsSurvived)
{
    sweep(true, GetParam(), RecordShares);
}

INSTANTIATE_TEST_SUITE_P(Long, SavedRecordAloneDamageTest, testing::Range(0, RecordShares));

/// The process of one case, which the sweep starts.
TEST(ChildSavedRecordDamage, OneCase)
{
    const char* folderName = std::getenv(CaseVariable);
    if (!folderName)
        GTEST_SKIP() << "Run by the record damage sweep";
    const fs::path folder = folderName;
    std::ifstream description(folder / "case");
    std::string damage, backup, key;
    std::getline(description, damage);
    std::getline(description, backup);
    std::vector<std::string> keys;
    while (std::getline(description, key))
        keys.push_back(key);

    StoredRecords sound;
    std::map<std::string, std::string> damaged;
    {
        const TempFolder copies;
        // The damaged values are read before the game starts, since a start may replace them, and
        // from a copy, so that this reading leaves the case's own files alone.
        fs::copy_file(folder / "preferences.sqlite", copies.path() / "preferences.sqlite");
        const Preferences preferences(copies.path());
        for (const std::string& it : keys)
            damaged[it] = storedValue(preferences, it);
    }
    if (fs::exists(folder / "preferences.backup.sqlite")) {
        const TempFolder copies;
        fs::copy_file(folder / "preferences.backup.sqlite", copies.path() / "preferences.sqlite");
        sound = storedRecords(Preferences(copies.path()));
    }
    const bool hasSoundBackup = backup == toText(static_cast<int>(Backup::Sound));
    // Without a backup `sound` is empty, and runCase() looks each key up with at(), which throws
    // for a missing one. Entries that exist are not touched.
    for (const std::string& it : keys)
        sound.try_emplace(it, "");

    const CaseResult result = runCase(folder, keys, sound, damaged, hasSoundBackup);
    std::ofstream out(folder / "result");
    if (result.isHung)
        out << "hang\n";
    // The parent takes exactly one line as the notice, so line breaks in it become spaces. An
    // empty notice still writes its line, which keeps the outcomes from the second line on.
    out << std::regex_replace(result.told, std::regex("\n"), " ") << '\n';
    for (const auto& [it, outcome] : result.outcomes)
        out << it << ' ' << outcome << '\n';
}

} // namespace
