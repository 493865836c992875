/*
 * Starts the game on data folders whose save is gone, spoilt or partly unreadable, and checks the
 * words of the notice, what the player gets back and which damaged copies stay on disk. The backup
 * is written by a start and not while playing, so a test that needs one changes the gold, starts
 * again and only then copies the file. Cases are laid out in subfolders of the test's data folder,
 * so that none sees the files of another. restartOn moves the game to such a folder, and later
 * restarts stay there until the next restartOn.
 */
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "game/data/user/User.h"
#include "game/shell/settings/GameConstants.h"
#include "game/shell/text/StringHelper.h"
#include "klib/core/data/AES.h"
#include "tests/play/PlayTest.h"
#include "tests/play/monkey/Saves.h"

#include <sqlite3.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Too short and without the header that SQLite looks for, so opening it as a database fails. The
// tests also compare kept files with this text, which shows that the spoilt file itself was set
// aside and not a rewritten one.
const std::string Spoilt = "not a database at all";

/// Runs SQL on a preferences file that no game has open.
void runSql(const fs::path& file, const std::string& sql)
{
    sqlite3* database = nullptr;
    // SQLite creates a file that is missing, so a wrong path passes here and shows only in the
    // next step, as a table that does not exist. A failed assertion leaves this function only; the
    // calling test runs on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // One call runs several statements parted by semicolons, which the test with two damaged
    // copies relies on. The error text belongs to the connection, so it has to be read before the
    // close.
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// The records stored in a preferences file, read as a start would, in a folder of their own.
StoredRecords recordsIn(const fs::path& file)
{
    const TempFolder folder;
    // Preferences is given a folder and not a file, so a backup has to take the save's name to be
    // read. Working on a copy also keeps the original's bytes as they were, which later
    // comparisons of the backup need.
    fs::copy_file(file, folder.path() / "preferences.sqlite");
    return storedRecords(engine::Preferences(folder.path()));
}

std::string encrypted(const std::string& json)
{
    // Uses the game's own key and vector, so the result decrypts properly and a record made from
    // it fails by what it says, not by its cipher.
    return KLib::AES::Encode(json, GameConstants::AESIv(), GameConstants::AESKey());
}

/// A start that finds the saved game damaged, with or without the copy that an earlier start made.
class DamagedSaveTest : public PlayTest {
protected:
    static std::int64_t gold() { return User::instance().userCurrency().gold(); }

    /// Gives whether a message box opened on the way.
    bool awaitPlay()
    {
        bool boxed = false;
        // The box is looked for at every check and remembered, because it may open and close again
        // before the play scene has a state.
        await("the play scene", [&] {
            boxed = boxed || isOpen("UIMessageWindow");
            return game().state().playState.has_value();
        });
        return boxed;
    }

    /// Starts again on that folder, and waits until the notice is read.
    void restartOn(const fs::path& folder, eString notice) { restartOn(folder, StringHelper::get(notice)); }

    // Takes the finished text, for notices that have the names of the lost records filled in. The
    // folder has to be set before the restart, which is what reads it.
    void restartOn(const fs::path& folder, std::string notice)
    {
        game().setDataDir(folder);
        game().restart();
        awaitWindow("UIMessageWindow");
        EXPECT_TRUE(shows(notice)) << describeScreen();
    }

    /// Closes the notice, and starts once more to see that it was told only once.
    void closeNotice()
    {
        // The tap must come first, as a notice left unanswered is told again at the next start.
        // The second start here finds a mended save, so it is also the good start at which a new
        // backup may be written.
        tap("OkButton");
        awaitPlay();
        game().restart();
        EXPECT_FALSE(awaitPlay()) << "told twice";
    }

    /// A game with more than a new player's gold, which a good start has backed up.
    fs::path backedUpGame()
    {
        awaitPlay();
        // Sets this game apart from a new one, so that a restored save cannot be mistaken for a
        // fresh start by its gold.
        User::instance().userCurrency().increaseGold(80'000);
        // The first start had only a new game before it, which is not backed up. It takes this
        // second one to write the file whose path is returned.
        game().restart();
        awaitPlay();
        return dataDir() / "preferences.backup.sqlite";
    }

    /// A data folder that holds that backup and nothing else.
    fs::path folderWith(const std::string& name, const fs::path& backup)
    {
        const fs::path folder = dataDir() / name;
        // Makes parents too, which some names need: "a link to /dev/null" holds slashes and
        // becomes the folders "a link to ", "dev" and "null" inside each other.
        fs::create_directories(folder);
        fs::copy_file(backup, folder / "preferences.backup.sqlite");
        return folder;
    }
};

TEST_F(DamagedSaveTest, ThePlayerIsToldOnceWhatBecameOfIt)
{
    EXPECT_FALSE(awaitPlay());
    // Read before the gold grows, as it is what a player without a backup must end up with again.
    // With the backup the same start gives 1234 more.
    const std::int64_t startingGold = gold();
    User::instance().userCurrency().increaseGold(1234);
    game().restart(); // This start backs the game up.
    EXPECT_FALSE(awaitPlay());

    const struct {
        bool withBackup;
        eString notice;
        std::int64_t gold;
    } cases[] = {
        {false, eString::MsgSaveLostNewGame, startingGold},
        {true, eString::MsgSaveRestoredFromBackup, startingGold + 1234},
    };
    for (const auto& [withBackup, notice, expectedGold] : cases) {
        SCOPED_TRACE(withBackup ? "with a backup" : "without");
        const fs::path folder = dataDir() / (withBackup ? "with" : "without");
        fs::create_directories(folder);
        if (withBackup)
            fs::copy_file(dataDir() / "preferences.backup.sqlite", folder / "preferences.backup.sqlite");
        // Written last and in both cases, so the only difference between them is whether a backup
        // lies beside the spoilt save.
        writeFileAtomically(folder / "preferences.sqlite", Spoilt);

        restartOn(folder, notice);
        // The damaged file is moved aside under the first free number with its bytes unchanged,
        // whether or not a backup took its place.
        EXPECT_EQ(readFile(folder / "preferences.sqlite.damaged-1"), Spoilt);
        EXPECT_EQ(gold(), expectedGold);
        // Closed before it was answered, the game tells it again.
        game().restart();
        awaitWindow("UIMessageWindow");
        EXPECT_TRUE(shows(StringHelper::get(notice))) << describeScreen();
        tap("OkButton");
        awaitPlay();

        game().restart();
        EXPECT_FALSE(awaitPlay()) << "told twice";
        EXPECT_EQ(gold(), expectedGold);
        // Three more starts have followed on this folder. A second numbered file would mean that
        // one of them took the mended save for damaged again.
        EXPECT_FALSE(fs::exists(folder / "preferences.sqlite.damaged-2"));
    }
}

TEST_F(DamagedSaveTest, AGameThatIsGoneComesBackFromTheBackup)
{
    EXPECT_FALSE(awaitPlay());
    EXPECT_FALSE(fs::exists(dataDir() / "preferences.backup.sqlite")) << "a new game was backed up";
    const fs::path backup = backedUpGame();
    const StoredRecords saved = recordsIn(backup);
    // The cases below measure the restored game against these records, so the test stops here if
    // the backup does not match the running game.
    ASSERT_EQ(saved, storedRecords(game().app().preferences()));
    const std::int64_t savedGold = gold();

    // folderWith copies no save, so the deleted case has nothing to do. A link to nowhere counts
    // as missing when it is followed, though its name is taken in the folder; one to /dev/null
    // does open, but reads as empty.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> lose;
    } losses[] = {
        {"deleted", [](const fs::path&) {}},
        {"a link to nowhere", [](const fs::path& file) { fs::create_symlink("nowhere", file); }},
        {"a link to /dev/null", [](const fs::path& file) { fs::create_symlink("/dev/null", file); }},
    };
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        const fs::path folder = folderWith(name, backup);
        lose(folder / "preferences.sqlite");

        restartOn(folder, eString::MsgSaveRestoredWhenMissing);
        EXPECT_EQ(gold(), savedGold);
        // The start that restores must leave the backup byte for byte as it was, since it is then
        // the only good copy.
        EXPECT_EQ(readFile(folder / "preferences.backup.sqlite"), readFile(backup)) << "a mending start backed up";
        closeNotice();
        EXPECT_EQ(storedRecords(game().app().preferences()), saved);
    }
}

TEST_F(DamagedSaveTest, ARecordThatIsGoneOrUnreadableComesBackFromTheBackupAndIsTold)
{
    const fs::path backup = backedUpGame();
    const StoredRecords saved = recordsIn(backup);
    // Each row harms one record and names the part that the notice must mention. A missing or NULL
    // value leaves nothing to keep; any other is kept as it was found. For the record cut short,
    // SQL counts characters from 1 and C++ from 0, so both expressions drop just the last one.
    const struct {
        const char* name;
        const char* key;
        eString part;
        std::string sql;
        /// What is kept as unreadable, if anything.
        std::optional<std::string> kept;
    } damages[] = {
        {"missing", "Carry", eString::SavedHold, "DELETE FROM preferences WHERE key = 'Carry'", {}},
        {"SQL NULL", "Boat", eString::SavedBoatsAndCrew, "UPDATE preferences SET value = NULL WHERE key = 'Boat'", {}},
        {"the text null", "Crew", eString::SavedBoatsAndCrew,
         "UPDATE preferences SET value = '" + encrypted("null") + "' WHERE key = 'Crew'", encrypted("null")},
        {"cut short by a byte", "Carry", eString::SavedHold,
         "UPDATE preferences SET value = substr(value, 1, length(value) - 1) WHERE key = 'Carry'",
         saved.at("Carry").substr(0, saved.at("Carry").size() - 1)},
        {"a number", "Currency", eString::SavedGold, "UPDATE preferences SET value = 5 WHERE key = 'Currency'", "5"},
    };
    for (const auto& [name, key, part, sql, kept] : damages) {
        SCOPED_TRACE(name);
        const fs::path folder = folderWith(name, backup);
        fs::copy_file(backup, folder / "preferences.sqlite");
        runSql(folder / "preferences.sqlite", sql);

        restartOn(folder, StringHelper::get(eString::MsgRecordsFromBackup, StringHelper::get(part)));
        game().takeErrors();
        EXPECT_EQ(readFile(folder / "preferences.backup.sqlite"), readFile(backup)) << "a mending start backed up";
        closeNotice();
        engine::Preferences& preferences = game().app().preferences();
        // Holds even where an unreadable value was put aside, so that extra entry must not count
        // among the stored records.
        EXPECT_EQ(storedRecords(preferences), saved);
        const std::string aside = std::string(key) + ".unreadable";
        EXPECT_EQ(preferences.has(aside), kept.has_value());
        if (kept) {
            // The value 5 was stored as a number and not as text, so it is read with getLong and
            // turned into "5" before it is compared.
            EXPECT_EQ(preferences.holdsText(aside) ? preferences.getString(aside) : toText(preferences.getLong(aside)),
                      *kept);
        }
    }
}

TEST_F(DamagedSaveTest, WhenTheBackupIsDamagedTooThePlayerIsToldSoAndTheDamageIsKept)
{
    const fs::path backup = backedUpGame();
    const StoredRecords saved = recordsIn(backup);
    // Cut at the front, while the crew's record below loses two characters, so each kept value can
    // be told from the good one.
    const std::string carry = saved.at("Carry").substr(1);

    // A record that neither copy can read starts over, and so does one that is gone while the backup's copy cannot
    // be read. Both damaged copies are kept.
    const fs::path folder = folderWith("record", backup);
    fs::copy_file(backup, folder / "preferences.sqlite");
    const std::string crew = saved.at("Crew").substr(2);
    for (const fs::path& file : {folder / "preferences.sqlite", folder / "preferences.backup.sqlite"})
        runSql(file, "UPDATE preferences SET value = '" + carry +
                         "' WHERE key = 'Carry'; UPDATE preferences SET value = '" + crew + "' WHERE key = 'Crew'");
    // Done after both files were spoilt. The hold is now unreadable in both, while the crew is
    // gone from the save and unreadable in the backup, so the crew's kept value can only have come
    // from the backup.
    runSql(folder / "preferences.sqlite", "DELETE FROM preferences WHERE key = 'Crew'");
    restartOn(folder, StringHelper::get(eString::MsgRecordsReset, StringHelper::get(eString::SavedBoatsAndCrew) + ", " +
                                                                      StringHelper::get(eString::SavedHold)));
    game().takeErrors();
    closeNotice();
    EXPECT_EQ(game().app().preferences().getString("Carry.unreadable"), carry);
    EXPECT_EQ(game().app().preferences().getString("Crew.unreadable"), crew);
    // Only the two harmed records start over; the gold is still stored exactly as before.
    EXPECT_EQ(game().app().preferences().getString("Currency"), saved.at("Currency"));

    // A save that is gone, with a backup that cannot be read at all.
    const fs::path gone = dataDir() / "gone";
    fs::create_directories(gone);
    writeFileAtomically(gone / "preferences.backup.sqlite", Spoilt);
    restartOn(gone, eString::MsgSaveLostCopyDamaged);
    // Nothing can be restored, so a new game begins, but its start must not write over the one
    // copy left.
    EXPECT_EQ(readFile(gone / "preferences.backup.sqlite"), Spoilt) << "a new game replaced the backup";
    closeNotice();

    // A damaged save, with a damaged backup: the notice must not say that there was none.
    const fs::path both = folderWith("both", backup);
    writeFileAtomically(both / "preferences.backup.sqlite", Spoilt);
    writeFileAtomically(both / "preferences.sqlite", Spoilt);
    restartOn(both, eString::MsgSaveLostCopyDamaged);
    EXPECT_FALSE(shows(StringHelper::get(eString::MsgSaveLostNewGame)));
    closeNotice();
}

TEST_F(DamagedSaveTest, ABackupThatIsNoFileIsSetAsideAndTold)
{
    // `make` puts something other than a regular file where the backup belongs, and `isStill`
    // checks that the same kind of thing was moved aside. Opening a pipe to read waits for a
    // writer, so a start that simply opened it would hang.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        // These ask symlink_status, which looks at the entry itself. Plain status would follow the
        // link to nowhere and report that nothing is there.
        bool (*isStill)(const fs::path&);
    } kinds[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); },
         [](const fs::path& file) { return fs::is_directory(fs::symlink_status(file)); }},
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
         [](const fs::path& file) { return fs::is_fifo(fs::symlink_status(file)); }},
        {"a link to nowhere", [](const fs::path& file) { fs::create_symlink("nowhere", file); },
         [](const fs::path& file) { return fs::is_symlink(fs::symlink_status(file)); }},
    };
    awaitPlay();
    for (const auto& [name, make, isStill] : kinds) {
        // The notice is the same whether the save is gone or damaged, as in both cases a copy
        // existed and was of no use.
        for (const bool isSaveGone : {false, true}) {
            SCOPED_TRACE(std::string(name) + (isSaveGone ? ", the save gone" : ", the save damaged"));
            const fs::path folder = dataDir() / (std::string(name) + (isSaveGone ? " gone" : " damaged"));
            fs::create_directories(folder);
            make(folder / "preferences.backup.sqlite");
            if (!isSaveGone)
                writeFileAtomically(folder / "preferences.sqlite", Spoilt);

            restartOn(folder, eString::MsgSaveLostCopyDamaged);
            EXPECT_TRUE(isStill(folder / "preferences.backup.sqlite.damaged-1")) << "not kept";
            closeNotice();
            // closeNotice has started the game twice by now in effect: once to read the notice
            // through, once from a good save. The name must be free again for an ordinary backup.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "preferences.backup.sqlite")))
                << "no backup was written at a good start";
        }
    }
}

} // namespace
