#include "engine/system/Files.h"
#include "game/data/user/User.h"
#include "game/shell/text/StringHelper.h"
#include "tests/play/PlayTest.h"

namespace {

namespace fs = std::filesystem;

const std::string Spoilt = "not a database at all";

/// A start that finds the saved game damaged, with or without the copy that an earlier start made.
class DamagedSaveTest : public PlayTest {
protected:
    static std::int64_t gold() { return User::instance().userCurrency().gold(); }

    /// Gives whether a message box opened on the way.
    bool awaitPlay()
    {
        bool boxed = false;
        await("the play scene", [&] {
            boxed = boxed || isOpen("UIMessageWindow");
            return game().state().playState.has_value();
        });
        return boxed;
    }

    /// Starts again on that folder, and waits until the notice is read.
    void restartOn(const fs::path& folder, eString notice)
    {
        game().setDataDir(folder);
        game().restart();
        awaitWindow("UIMessageWindow");
        EXPECT_TRUE(shows(StringHelper::get(notice))) << describeScreen();
    }
};

TEST_F(DamagedSaveTest, ThePlayerIsToldOnceWhatBecameOfIt)
{
    EXPECT_FALSE(awaitPlay());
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
        writeFileAtomically(folder / "preferences.sqlite", Spoilt);

        restartOn(folder, notice);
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
        EXPECT_FALSE(fs::exists(folder / "preferences.sqlite.damaged-2"));
    }
}

} // namespace
