#include "engine/graphics/Display.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Touch.h"
#include "game/data/user/User.h"
#include "game/shell/text/StringHelper.h"
#include "tests/play/PlayTest.h"
#include "tests/play/monkey/Saves.h"

#include <fstream>

#include <sqlite3.h>
#include <sys/mount.h>

namespace {

namespace fs = std::filesystem;

/// The game on a small disk of its own, which the test fills, frees and makes read-only. Skipped where no disk can be
/// mounted.
class SaveProblemTest : public PlayTest {
protected:
    void SetUp() override
    {
        fs::create_directories(m_disk);
        if (mount("tmpfs", m_disk.c_str(), "tmpfs", 0, "size=4m") != 0)
            GTEST_SKIP() << "Cannot mount a small disk here (" << std::strerror(errno) << "); it takes root";
        m_isMounted = true;
        game().setDataDir(m_disk / "game");
        game().restart();
        await("the saves to be read", [] { return User::instance().isInitialized(); });
        // A player who has learnt the ropes, so that nothing but the sea is on the screen.
        User::instance().userInfo().setShowCartoon(true);
        User::instance().userTutorial().completeAll();
        User::instance().userDailyReserve().reserve();
        awaitReadyToCast();
    }

    void TearDown() override
    {
        if (!m_isMounted)
            return;
        // The game lets go of its files before the disk goes.
        game().setDataDir(dataDir());
        game().restart();
        umount(m_disk.c_str());
    }

    void awaitPlay()
    {
        await("the play scene", [&] { return game().state().playState.has_value(); });
    }

    /// Fills the disk up to the last byte.
    void fill()
    {
        std::ofstream filler(m_disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()))
            filler.flush();
        for (std::ofstream bytes(m_disk / "filler-bytes", std::ios::binary); bytes.put('x').flush();) {
        }
    }

    void free()
    {
        fs::remove(m_disk / "filler");
        fs::remove(m_disk / "filler-bytes");
    }

    /// Holds the saved game as a program that synchronises folders might.
    void lock()
    {
        ASSERT_EQ(sqlite3_open((m_disk / "game/preferences.sqlite").c_str(), &m_locker), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(m_locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }

    void unlock()
    {
        sqlite3_exec(m_locker, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(std::exchange(m_locker, nullptr));
    }

    void awaitShown(eString text, bool isShown = true)
    {
        const std::string shown = StringHelper::get(text);
        await(
            shown, [&] { return shows(shown) == isShown; }, 10);
    }

    /// The strip as the player sees it on the drawn frame: in its own colour at both ends, whatever lies beneath or
    /// over it, with light letters. That a label is among the texts on the screen only says that it is drawn.
    void expectStripShows(eString text)
    {
        awaitShown(text);
        const std::string told = StringHelper::get(text);
        const std::vector<Ref<Label>> labels = visibleLabels();
        const auto label = std::ranges::find(labels, told, &Label::plainText);
        ASSERT_NE(label, labels.end());
        const Ref<Image> strip = (*label)->object().parent()->get<Image>();
        ASSERT_TRUE(strip);
        const Picture frame = Display::current().captureScreen();
        const auto pixelAt = [&](Vec2 screen) {
            const size_t at = (static_cast<size_t>(frame.height - 1 - std::lround(screen.y)) * frame.width +
                               static_cast<size_t>(std::lround(screen.x))) *
                              4;
            return Color{frame.pixels[at] / 255.f, frame.pixels[at + 1] / 255.f, frame.pixels[at + 2] / 255.f};
        };
        const auto distance = [](Color a, Color b) {
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        };
        const Rect rect = onScreen(strip->widget());
        for (const float x : {rect.min().x + 14, rect.max().x - 14})
            EXPECT_LT(distance(pixelAt({x, rect.center().y}), strip->color()), 0.08f) << "at x " << x;
        const Rect letters = onScreen((*label)->widget());
        int light = 0;
        for (float y = letters.min().y; y < letters.max().y; ++y)
            for (float x = letters.min().x; x < letters.max().x; ++x)
                light += distance(pixelAt({x, y}), Color::white()) < 0.1f;
        EXPECT_GT(light, 200) << "light pixels of the letters";
    }

    static Rect onScreen(Widget& widget)
    {
        const Rect world = widget.worldRect();
        const Ref<Canvas> canvas = Canvas::rootOf(widget.object());
        return Rect::between(canvas->worldToScreen(world.min()), canvas->worldToScreen(world.max()));
    }

    std::vector<std::string> controlNames()
    {
        std::vector<std::string> names;
        for (const GameState::Control& control : game().controls())
            names.push_back(control.name);
        return names;
    }

    static UserCurrency& wallet() { return User::instance().userCurrency(); }

    fs::path m_disk = dataDir() / "disk";
    bool m_isMounted = false;
    sqlite3* m_locker = nullptr;
};

TEST_F(SaveProblemTest, ThePlayerSeesWhileChangesCannotBeSavedAndNothingIsLost)
{
    const std::int64_t gold = wallet().gold();
    const struct {
        const char* name;
        eString told;
        std::function<void()> spoil, mend;
    } problems[] = {
        {"a full disk", eString::MsgCannotSaveDiskFull, [&] { fill(); }, [&] { free(); }},
        {"a file locked by another program", eString::MsgCannotSave, [&] { lock(); }, [&] { unlock(); }},
    };
    int earned = 0;
    for (const auto& [name, told, spoil, mend] : problems) {
        SCOPED_TRACE(name);
        const std::vector<std::string> controls = controlNames();
        spoil();
        wallet().increaseGold(1000);
        earned += 1000;
        expectStripShows(told);
        EXPECT_THAT(game().takeErrors(), testing::Contains(testing::HasSubstr("Cannot save")));
        // The strip takes no touch: what lies under it, and the rest of the game, still can.
        EXPECT_EQ(controlNames(), controls);
        game().tap(game().control("FishingButton"));
        await("a cast", [&] { return game().state().fishingState != "Idle"; });
        game().wait(3);
        EXPECT_TRUE(shows(StringHelper::get(told)));

        mend();
        expectStripShows(eString::MsgSavingWorksAgain);
        awaitShown(eString::MsgSavingWorksAgain, false);
        game().restart();
        awaitReadyToCast();
        EXPECT_EQ(wallet().gold(), gold + earned);
    }
}

TEST_F(SaveProblemTest, TheStripStandsOverWindowsAndTheCartoon)
{
    const std::vector<std::pair<std::string, std::function<void()>>> sights = {
        {"a window",
         [&] {
             tap("ShopButton");
             awaitWindow("UIShopWindow");
         }},
        {"the cartoon",
         [&] {
             User::instance().userInfo().setShowCartoon(false);
             game().restart();
             await("the cartoon", [&] { return game().state().playState == "Cartoon"; });
         }},
    };
    for (const auto& [name, show] : sights) {
        SCOPED_TRACE(name);
        show();
        fill();
        wallet().increaseGold(1);
        expectStripShows(eString::MsgCannotSaveDiskFull);
        free();
        expectStripShows(eString::MsgSavingWorksAgain);
        EXPECT_THAT(game().takeErrors(), testing::Contains(testing::HasSubstr("Cannot save")));
    }
}

TEST_F(SaveProblemTest, AStartOnAFullDiskSaysThatTheDiskIsFull)
{
    const StoredRecords saved = storedRecords(game().app().preferences());
    // Off the disk, so that the game has let go of its files when the disk fills.
    game().setDataDir(dataDir());
    game().restart();
    fill();
    // A first start has to make the file; a later one, its log.
    for (const fs::path& folder : {m_disk / "game", m_disk / "new"}) {
        SCOPED_TRACE(folder.filename());
        game().setDataDir(folder);
        EXPECT_THAT([&] { game().restart(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the disk is full")));
    }
    free();
    game().setDataDir(m_disk / "game");
    game().restart();
    awaitPlay();
    EXPECT_EQ(storedRecords(game().app().preferences()), saved);
}

} // namespace
