#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/Preferences.h"
#include "game/data/user/User.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/social/GameSocialManager.h"
#include "tests/play/monkey/Monkey.h"
#include "tests/play/monkey/Saves.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::IsEmpty;

/// A finished game's saves, spoilt in a way that the seed chooses.
class DamageTest : public testing::TestWithParam<int> {
protected:
    DamageTest() { writeSaves(m_folder.path(), Progress::Finished, m_seed); }

    /// Cut short, or with that many bits flipped. Half of the flips fall near the start, where the headers are.
    std::string damaged(std::string bytes, int flips = 1)
    {
        if (m_random.range(0, 3) == 0)
            return bytes.substr(0, m_random.range(1, std::ssize(bytes)));
        for (; flips > 0; --flips) {
            const int reach = m_random.range(0, 2) == 0 ? std::min<int>(100, bytes.size()) : bytes.size();
            bytes[m_random.range(0, reach)] ^= static_cast<char>(1 << m_random.range(0, 8));
        }
        return bytes;
    }

    Driver& start()
    {
        m_game.emplace(quietGame(m_folder.path(), m_seed));
        m_recordsAtStart = storedRecords(m_game->app().preferences());
        // A damaged preference file is told of on the logo, and the player closes the notice.
        const auto isTold = [this] {
            const GameState state = m_game->state();
            return state.scene == "Logo" && std::ranges::count(state.windows, "UIMessageWindow") > 0;
        };
        m_wasTold = m_game->waitFor([&] { return isTold() || m_game->state().playState.has_value(); }, 60) && isTold();
        if (m_wasTold) {
            m_game->wait(0.5);
            m_game->tap(m_game->control("OkButton"));
        }
        if (!m_game->waitFor([this] { return m_game->state().playState == "Idle"; }, 60) &&
            m_game->state().playState != "Cartoon")
            throw std::runtime_error("The game did not start: " + testing::PrintToString(m_game->errors()));
        return *m_game;
    }

    /// Whatever is left must still make a game.
    void playOn()
    {
        Monkey monkey(*m_game, m_seed);
        monkey.play(20);
        monkey.getBackToCasting();
    }

    /// Those that no longer read as they did are named in an error and kept aside. Whether any was named.
    bool expectSpoiltRecordsAreKept(const StoredRecords& sound)
    {
        const std::vector<std::string> errors = m_game->takeErrors();
        bool wasAnyNamed = false;
        for (const auto& [key, found] : m_recordsAtStart) {
            const bool isNamed = std::ranges::any_of(
                errors, [&](const std::string& it) { return it.starts_with("The saved record " + key + " "); });
            EXPECT_FALSE(isNamed && found == sound.at(key)) << key;
            wasAnyNamed = wasAnyNamed || isNamed;
            if (isNamed) {
                EXPECT_EQ(m_game->app().preferences().getString(key + ".unreadable"), found) << key;
            }
            EXPECT_NE(found, "") << key << " has vanished";
        }
        return wasAnyNamed;
    }

    bool isKeptInAFile(const std::string& bytes) const
    {
        return std::ranges::any_of(fs::recursive_directory_iterator(m_folder.path()), [&](const auto& entry) {
            return entry.is_regular_file() && readFile(entry.path()) == bytes;
        });
    }

    const std::uint64_t m_seed = firstSeed() + GetParam();
    Random m_random{m_seed};
    TempFolder m_folder;
    StoredRecords m_recordsAtStart;
    std::optional<Driver> m_game;
    /// Whether the last start told of a damaged save.
    bool m_wasTold = false;
};

TEST_P(DamageTest, UnreadableRecordsAreKeptAndTheRestIsPlayable)
{
    StoredRecords sound;
    {
        Preferences preferences(m_folder.path());
        preferences.backUp(); // As a good start would have.
        sound = storedRecords(preferences);
        for (const auto& [key, record] : sound)
            if (m_random.range(0, 3) == 0)
                preferences.setString(key, damaged(record));
    }
    start();
    expectSpoiltRecordsAreKept(sound);
    playOn();
}

TEST_P(DamageTest, ADamagedPreferenceFileIsKeptOrStillRead)
{
    // The backup that a player's good start makes.
    Preferences(m_folder.path()).backUp();
    const StoredRecords sound = storedRecords(Preferences(m_folder.path()));
    const fs::path file = m_folder.path() / "preferences.sqlite";
    const std::string bytes = damaged(readFile(file).value(), m_random.range(1, 20));
    writeFileAtomically(file, bytes);

    start();
    const bool isSetAside = fs::exists(file.string() + ".damaged-1");
    if (isSetAside) {
        EXPECT_TRUE(isKeptInAFile(bytes));
    }
    // A file that still opens may hold a record that no longer reads, which the player is told of too.
    const bool wasRecordNamed = expectSpoiltRecordsAreKept(sound);
    EXPECT_EQ(m_wasTold, isSetAside || wasRecordNamed);
    playOn();
}

TEST_P(DamageTest, ADamagedCloudFileIsKeptAndChangesNothing)
{
    Driver& game = start();
    std::optional<eSocialResult> result;
    const auto answer = [&](eSocialResult given) { result = given; };
    GameSocialManager::instance().google()->saveToCloud(answer);
    ASSERT_TRUE(game.waitFor([&] { return result.has_value(); }, 10));
    ASSERT_EQ(std::exchange(result, {}), eSocialResult::Success);

    const fs::path file = m_folder.path() / "cloud/LurewickData_001.save";
    const std::string bytes = damaged(readFile(file).value());
    writeFileAtomically(file, bytes);
    UserCurrency& wallet = User::instance().userCurrency();
    const std::int64_t savedGold = wallet.gold();
    wallet.increaseGold(1);

    GameSocialManager::instance().google()->loadFromCloud(answer);
    for (int second = 0; second < 10; ++second) {
        game.wait(1);
        if (const auto yes = game.findControl("YesButton"))
            game.tap(*yes);
    }
    ASSERT_TRUE(result);
    // A flip in the header's description does no harm.
    EXPECT_EQ(wallet.gold(), result == eSocialResult::Success ? savedGold : savedGold + 1);
    EXPECT_TRUE(isKeptInAFile(bytes));
    game.takeErrors();
    fs::remove(file); // The monkey might load it again.
    playOn();
}

INSTANTIATE_TEST_SUITE_P(, DamageTest, testing::Range(0, 1));
INSTANTIATE_TEST_SUITE_P(Long, DamageTest, testing::Range(1, 21));

} // namespace
