/*
 * Puts the SQLite-backed preferences through restarts, killed processes, damaged or missing files
 * and a full disk, on real files in a temporary folder. An open() stands for one start of the
 * program: it claims the folder and repairs or replaces the file if needed, and the end of the
 * object saves what is pending and frees the folder. For that reason a Preferences is closed, by a
 * block or as a temporary, before the next start is expected to succeed. After a repair,
 * recovery() tells which way was taken and damagedFile() where the old file went.
 */
#include "engine/system/Preferences.h"

#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Makes every write beyond the first bytes of a file fail, as a full disk would.
class FullDisk {
public:
    FullDisk()
    {
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit is lowered; an ordinary process could not raise the hard one again
        // in the destructor.
        const rlimit limit{1, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

class PreferencesTest : public testing::Test {
protected:
    Preferences open() const { return Preferences(m_folder.path()); }

    TempFolder m_folder;
    std::string m_file = m_folder.path() / "preferences.sqlite";
};

TEST_F(PreferencesTest, KeepsValuesAndTheirKindsAcrossStarts)
{
    const std::string awkward = std::string("'; DROP TABLE preferences; 물고기") + '\0' + "!";
    {
        Preferences preferences = open();
        preferences.setString(awkward, awkward);
        preferences.setString("digits", "123");
        preferences.setString("empty", "");
        preferences.setLong("1.2.3", 5'000'000'000);
        preferences.setInt("gone", 1);
        EXPECT_TRUE(preferences.commit());
        preferences.setString("digits", "123");
        EXPECT_FALSE(preferences.hasChanges());
        // No commit follows; the end of the block writes the removal.
        preferences.remove("gone");
    }
    const Preferences preferences = open();
    EXPECT_EQ(preferences.getString(awkward), awkward);
    EXPECT_TRUE(preferences.holdsText("digits"));
    EXPECT_TRUE(preferences.holdsText("empty"));
    EXPECT_EQ(preferences.getInt("digits", -1), -1);
    EXPECT_EQ(preferences.getLong("1.2.3"), 5'000'000'000);
    EXPECT_FALSE(preferences.holdsText("1.2.3"));
    EXPECT_FALSE(preferences.has("gone"));
}

TEST_F(PreferencesTest, RefusesAFolderThatIsInUseOrUnwritable)
{
    const Preferences first = open();
    EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    EXPECT_THAT([&] { Preferences(m_file + "/below"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
}

TEST_F(PreferencesTest, AKilledProcessLeavesTheStateOfSomeCommit)
{
    // More than two pages of 4096 bytes, so a half-written commit would show as goods that do not
    // match the count.
    const auto goods = [](int count) { return std::string(9000, 'x') + std::to_string(count); };
    for (int round = 0; round < 20; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        // The child leaves this loop only by _exit or by being killed, so it never goes on with
        // the parent's half of the test.
        if (child == 0) {
            Preferences preferences = open();
            for (int count = preferences.getInt("Spent") + 1;; ++count) {
                preferences.setInt("Spent", count);
                preferences.setString("Bought", goods(count));
                // The count is reported only after its commit has succeeded, so what the parent
                // reads must survive the kill.
                if (!preferences.commit() || write(channel[1], &count, sizeof count) < 0)
                    _exit(1);
            }
        }
        // The parent's own copy of the write end has to go, or the reading loop below would wait
        // for ever for the end of the pipe.
        close(channel[1]);
        // Odd rounds strike during the start, even ones among the commits.
        int committed = 0;
        if (round % 2 == 0)
            (void)!read(channel[0], &committed, sizeof committed);
        usleep(round * 150);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // What was reported before the kill is still in the pipe; the last count read is the
        // newest commit known to be finished.
        while (read(channel[0], &committed, sizeof committed) > 0) {
        }
        close(channel[0]);

        const Preferences preferences = open();
        // The kill can fall between a commit and its report: with 7 read from the pipe, Spent may
        // be 8. Round 0 waits for a commit, so later rounds find at least 1.
        EXPECT_GE(preferences.getInt("Spent"), std::max(committed, 1));
        EXPECT_EQ(preferences.getString("Bought"), goods(preferences.getInt("Spent")));
    }
    EXPECT_FALSE(fileExists(m_file + ".damaged-1"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheBackupTakesItsPlace)
{
    // In order: no database header, no bytes, a cut inside the second 4096-byte page, that page
    // overwritten, and one changed header byte.
    const std::function<std::string(std::string)> damages[] = {
        [](std::string) { return "not a database at all"; },
        [](std::string) { return ""; },
        [](std::string bytes) { return bytes.substr(0, 5000); },
        [](std::string bytes) { return bytes.replace(4096, 4096, 4096, '\xff'); },
        // A write version from the future: SQLite reads such a file without complaint, but never writes to it.
        [](std::string bytes) { return bytes.replace(18, 1, 1, '\x03'); },
    };
    open().setString("Currency", "saved");
    int count = 0;
    for (const auto& damage : damages) {
        open().backUp();
        const std::string damaged = damage(*readFile(m_file));
        writeFileAtomically(m_file, damaged);

        const Preferences recovered = open();
        EXPECT_EQ(recovered.getString("Currency"), "saved") << count;
        EXPECT_EQ(recovered.recovery(), Preferences::Recovery::FromBackup) << count;
        EXPECT_EQ(recovered.damagedFile(), format("{0}.damaged-{1}", m_file, ++count));
        EXPECT_EQ(readFile(recovered.damagedFile()), damaged);
    }
    EXPECT_EQ(open().recovery(), Preferences::Recovery::None);
}

TEST_F(PreferencesTest, WithoutAnEarlierCopyADamagedFileKeepsOnlyWhatCanBeRead)
{
    {
        Preferences preferences = open();
        for (int row = 0; row < 20; ++row)
            preferences.setString(toText(row), std::string(3000, 'x'));
    }
    const std::string sound = *readFile(m_file);
    ASSERT_FALSE(fileExists(m_folder.path() / "preferences.backup.sqlite")) << "The first start makes no backup";
    std::string holed = sound;
    // Blanks one whole page near the middle: in a file of 17 pages, 17 / 2 is 8, so bytes 32768 to
    // 36863 go.
    holed.replace(holed.size() / 4096 / 2 * 4096, 4096, 4096, '\0');
    const std::pair<std::string, Preferences::Recovery> cases[] = {
        {"not a database at all", Preferences::Recovery::NewGame},
        {holed, Preferences::Recovery::Salvaged},
    };
    for (const auto& [damaged, recovery] : cases) {
        // A backup from the round before would turn this case into a recovery from it. If there is
        // none, remove just returns false.
        fs::remove(m_folder.path() / "preferences.backup.sqlite");
        writeFileAtomically(m_file, damaged);
        {
            const Preferences recovered = open();
            EXPECT_EQ(recovered.recovery(), recovery);
            EXPECT_EQ(readFile(recovered.damagedFile()), damaged);
            EXPECT_EQ(recovered.has("0"), recovery == Preferences::Recovery::Salvaged);
        }
        EXPECT_EQ(open().recovery(), Preferences::Recovery::None);
    }
}

TEST_F(PreferencesTest, TheBackupIsWrittenOnlyWhenItsOwnerSaysSo)
{
    const std::string backup = m_folder.path() / "preferences.backup.sqlite";
    {
        Preferences preferences = open();
        preferences.setString("Currency", "good");
        preferences.commit();
        preferences.backUp();
    }
    const std::string good = *readFile(backup);
    open().setString("Currency", "worse");
    EXPECT_EQ(readFile(backup), good) << "a start that said nothing replaced it";
    EXPECT_EQ(open().getBackedUpString("Currency"), "good");
}

TEST_F(PreferencesTest, AFileThatIsGoneIsReplacedByTheBackup)
{
    const std::function<void(const std::string&)> losses[] = {
        [](const std::string& file) { fs::remove(file); },
        [](const std::string& file) { fs::create_symlink("nowhere", file); },
        [](const std::string& file) { fs::create_symlink("/dev/null", file); },
    };
    int count = 0;
    for (const auto& lose : losses) {
        SCOPED_TRACE(count);
        {
            Preferences preferences = open();
            preferences.setString("Currency", "saved");
            // No commit comes before this, yet the backup holds the new value, as the restore
            // below shows.
            preferences.backUp();
        }
        fs::remove(m_file);
        lose(m_file);
        const bool isLink = fs::is_symlink(m_file);
        const std::string target = isLink ? fs::read_symlink(m_file).string() : "";
        {
            const Preferences restored = open();
            EXPECT_EQ(restored.recovery(), Preferences::Recovery::Restored);
            EXPECT_EQ(restored.getString("Currency"), "saved");
            // What stood in its place is kept as it was.
            EXPECT_EQ(restored.damagedFile().empty(), !isLink);
            if (isLink) {
                EXPECT_EQ(fs::read_symlink(restored.damagedFile()), target);
            }
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_file)));
        EXPECT_EQ(open().recovery(), Preferences::Recovery::None);
        ++count;
    }

    // With nothing to fall back on, a missing file is a first start, unless a backup was there and is damaged.
    fs::remove(m_file);
    fs::remove(m_folder.path() / "preferences.backup.sqlite");
    EXPECT_EQ(open().recovery(), Preferences::Recovery::None);
    fs::remove(m_file);
    writeFileAtomically(m_folder.path() / "preferences.backup.sqlite", "not a database at all");
    const Preferences fresh = open();
    EXPECT_EQ(fresh.recovery(), Preferences::Recovery::NewGame);
    EXPECT_TRUE(fresh.isBackupDamaged());
}

TEST_F(PreferencesTest, RowsThatAreStillReadableSurviveTheDamage)
{
    constexpr int Rows = 20;
    for (const char generation : {'o', 'N'}) {
        Preferences preferences = open();
        // Taken before the rows are written, so the second round backs up the o rows while the
        // file goes on to hold the N rows.
        preferences.backUp();
        for (int row = 0; row < Rows; ++row)
            preferences.setString(toText(row), format("{0}{1:D2}", std::string(3000, generation), row));
    }
    std::string bytes = *readFile(m_file);
    // The row number ends each value, so N15 is found in the value of row 15. Its page is blanked:
    // found at 50000, 50000 / 4096 is 12, so the page starts at 49152. Two values of 3002 bytes do
    // not fit in one page, so the neighbours are spared.
    writeFileAtomically(m_file, bytes.replace(bytes.find("N15") / 4096 * 4096, 4096, 4096, '\0'));

    const Preferences preferences = open();
    for (int row = 0; row < Rows; ++row)
        EXPECT_EQ(preferences.getString(toText(row), "?").front(), row == 15 ? 'o' : 'N') << row;
}

TEST_F(PreferencesTest, AFullDiskLosesNothingAndTheCommitIsRetried)
{
    open().setInt("Gold", 100);
    {
        const FullDisk fullDisk;
        EXPECT_THROW(open(), std::runtime_error);
    }
    {
        Preferences preferences = open();
        EXPECT_EQ(preferences.getInt("Gold"), 100);
        preferences.setInt("Gold", 40);
        {
            const FullDisk fullDisk;
            EXPECT_FALSE(preferences.commit());
            EXPECT_NE(preferences.saveProblem(), Preferences::SaveProblem::None);
            // Joins the change that could not be saved; both go out with the first commit after
            // the limit is lifted.
            preferences.setString("Boat", "bought");
            EXPECT_FALSE(preferences.commit());
        }
        EXPECT_TRUE(preferences.commit());
        EXPECT_EQ(preferences.saveProblem(), Preferences::SaveProblem::None);
    }
    EXPECT_EQ(open().getInt("Gold"), 40);
    EXPECT_EQ(open().getString("Boat"), "bought");
    EXPECT_FALSE(fileExists(m_file + ".damaged-1"));
}

TEST_F(PreferencesTest, AFailedFileWriteKeepsTheOldBytes)
{
    const std::string path = m_folder.path() / "new/folder/file";
    writeFileAtomically(path, "old");
    {
        const FullDisk fullDisk;
        // The one byte that the limit lets through must not reach the old file.
        EXPECT_THROW(writeFileAtomically(path, "replacement"), std::system_error);
    }
    EXPECT_EQ(readFile(path), "old");
    EXPECT_FALSE(readFile(m_folder.path()));
}

} // namespace
} // namespace engine
