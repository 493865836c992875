/*
 * Plays the settings window through the running game and compares what the player sees with what
 * is stored: sound switches, cloud saves, photos, a radar scan, review stars and links. The tests
 * work by taps and waits, so a step relies on the window that the step before it left open. For
 * the cloud cases the game first writes a real save, which the fixture keeps in memory, decrypts,
 * edits and encrypts again before it is loaded through the same buttons. Snapshots of the stored
 * records, taken before and after a load, show what it replaced and what it left alone.
 */
#include "services/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Sprite.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Image.h"
#include "game/menus/settings/UIOptionWindow.h"
#include "game/menus/settings/UIReviewWindow.h"
#include "game/shell/settings/GameConstants.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/radar/UIPlayRadarButton.h"
#include "klib/core/data/AES.h"
#include "services/Conditions.h"
#include "tests/play/FishingTest.h"
#include "tests/play/monkey/Saves.h"
#include "tools/drive/Gallery.h"

#include <sys/stat.h>

namespace {

using services::Behaviour;
using services::Request;

// Table id of the one fish put into the hold or the aquarium, so that a count of 1 after a load
// shows the record came through.
constexpr int Sardine = 101;

// Fixture for the settings. saveToCloud() has to run before savedJson(), rewriteCloud() or
// writeCloudData(), since all three cut m_saved at its first line break.
class SettingsTest : public FishingTest {
protected:
    // Goes by way of putToSea(), so it serves at the start of a test, after a restart and after
    // the window was closed.
    void openSettings()
    {
        putToSea();
        tap("SettingsButton");
        awaitWindow("UIOptionWindow");
    }

    /// The settings must be usable again afterwards.
    void expectToast(eString text)
    {
        // The text is looked for just once, so the toast has to be there first.
        awaitWindow("UIToastWindow");
        EXPECT_TRUE(shows(StringHelper::get(text))) << describeScreen();
        awaitWindow("UIOptionWindow");
    }

    // Answers the question but does not wait for the outcome, which leaves the caller free to
    // expect success, failure or a missing connection.
    void save()
    {
        tap("SaveButton");
        tap("YesButton");
    }

    /// Only a game that is there can be replaced.
    void expectSaveQuestion(eString question)
    {
        tap("SaveButton");
        awaitWindow("UIMessageWindow");
        EXPECT_TRUE(shows(StringHelper::get(question))) << describeScreen();
        // With an empty cloud, the question about replacing a game must not stand beside the other
        // one.
        if (question == eString::MsgAskSaveToEmptyCloud) {
            EXPECT_FALSE(shows(StringHelper::get(eString::MsgAskSave)));
        }
        // Declining writes nothing, so the check can be made both before the first save and after
        // it.
        tap("NoButton");
        awaitWindow("UIOptionWindow");
    }

    // A load ends in the game starting over. The wait for the LoadData scene comes before
    // putToSea(), which might otherwise act on the scene that is about to go.
    void loadAndAwaitRestart()
    {
        tap("LoadButton");
        tap("YesButton");
        await("the game to restart", [&] { return game().state().scene == "LoadData"; });
        putToSea();
    }

    // A button counts as lit only when its image is fully opaque. The option window must be open,
    // since the button is looked up inside it.
    static bool isLit(const std::string& button)
    {
        return gameUI().getWindowByPath(eWindow::OptionWindow)->object().find(button)->get<Image>()->color().a == 1;
    }

    // True when each speaker of the type has volume 0. That also holds for an empty list, so a
    // false result shows that there is at least one speaker.
    static bool isMuted(SoundType type)
    {
        return std::ranges::all_of(SoundManager::instance().speakers(type),
                                   [](const auto& speaker) { return speaker->sound().volume() == 0; });
    }

    // The window opens even when the picture could not be written, and the failing photo relies on
    // that.
    void takePhoto()
    {
        tap("PhotoButton");
        awaitWindow("UIScreenShotWindow");
    }

    // The saved game is a single file, so a test can stand in for a save from elsewhere by writing
    // to this path.
    std::filesystem::path cloudFile() const
    {
        return dataDir() / "cloud" / (std::string(GameConstants::SaveFileName) + ".save");
    }

    /// Saves through the settings, which stay open, and keeps what was saved.
    void saveToCloud()
    {
        save();
        expectToast(eString::MsgSaveSuccess);
        // Read only after the success toast, when the file is complete. If it is missing, value()
        // throws and the test ends here.
        m_saved = readFile(cloudFile()).value();
    }

    /// The saved game with its records edited, in a header that fits.
    void rewriteCloud(const std::function<void(Json&)>& edit)
    {
        // Parsed afresh from m_saved each time, so the edits of one case do not carry over into
        // the next.
        Json cloud = Json::parse(savedJson());
        edit(cloud);
        writeCloudData(cloud.dump());
    }

    /// The records of the saved game, as JSON text.
    std::string savedJson() const
    {
        // The file is one header line, a line break and the encrypted records. With a header of 40
        // characters the break is at index 40 and the body starts at 41.
        return KLib::AES::Decode(m_saved.substr(m_saved.find('\n') + 1), GameConstants::AESIv(),
                                 GameConstants::AESKey());
    }

    void writeCloudData(const std::string& json)
    {
        const std::string data = KLib::AES::Encode(json, GameConstants::AESIv(), GameConstants::AESKey());
        Json header = Json::parse(m_saved.substr(0, m_saved.find('\n')));
        // The size is that of the encrypted body, not of the JSON, so it is set after encoding.
        // The other header fields stay as the game wrote them, and a load is then judged by its
        // body and not by a wrong length.
        header["size"] = data.size();
        writeFileAtomically(cloudFile(), header.dump() + '\n' + data);
    }

    // Reads the preferences anew at each call, so a result taken before a load can be compared
    // with one taken after it.
    StoredRecords stored() { return storedRecords(game().app().preferences()); }

    // The whole cloud file as the game wrote it, empty until saveToCloud() has run. The rewriting
    // methods leave it unchanged, so every case starts from the same save.
    std::string m_saved;
};

TEST_F(SettingsTest, SoundThatIsSwitchedOffStaysOff)
{
    openSettings();
    // Neither kind may be silent at the start, or the switches below would prove nothing.
    EXPECT_FALSE(isMuted(SoundType::Bgm) || isMuted(SoundType::SE));
    tap("BgmOffButton");
    EXPECT_TRUE(isMuted(SoundType::Bgm) && !isMuted(SoundType::SE));
    tap("SEOffButton");

    // After a restart the switches have to come from what was stored, not from the running game.
    game().restart();
    openSettings();
    EXPECT_TRUE(isMuted(SoundType::Bgm) && isMuted(SoundType::SE));
    // Of each pair of buttons just the one in force is lit.
    EXPECT_TRUE(isLit("BgmOffButton") && !isLit("BgmOnButton"));
    tap("SEOnButton");
    EXPECT_TRUE(isMuted(SoundType::Bgm) && !isMuted(SoundType::SE));
    EXPECT_TRUE(isLit("SEOnButton") && !isLit("SEOffButton"));
}

TEST_F(SettingsTest, ACloudSaveComesBackHereAndOnAnotherDevice)
{
    user().userCurrency().increaseGold(4321);
    user().userCarry().addFish(Sardine);
    // Read after the increase, so this is the total that a load has to bring back.
    const std::int64_t saved = user().userCurrency().gold();
    openSettings();
    expectSaveQuestion(eString::MsgAskSaveToEmptyCloud);
    tap("LoadButton");
    expectToast(eString::MsgNoSaveData);
    save();
    expectToast(eString::MsgSaveSuccess);
    expectSaveQuestion(eString::MsgAskSave);

    // Spending gold and emptying the hold moves the running game away from the save, so a load
    // that did nothing would fail both checks.
    user().userCurrency().decreaseGold(4000);
    user().userCarry().sellFish();
    loadAndAwaitRestart();
    EXPECT_EQ(game().state().gold, saved);
    EXPECT_EQ(user().userCarry().count(), 1);
    EXPECT_EQ(game().state().timeScale, 1);

    // An empty data folder plays the part of the other device. The cloud folder is then pointed at
    // the first device's, so the two share one saved game.
    game().setDataDir(dataDir() / "other device");
    game().restart();
    services::settings().cloudFolder = dataDir() / "cloud";
    gallery::prepareSave(game(), gallery::Save::Empty);
    openSettings();
    // If this device already had the saved amount, the checks after the load would pass without
    // one.
    ASSERT_NE(game().state().gold, saved);
    expectSaveQuestion(eString::MsgAskSave);
    loadAndAwaitRestart();
    // One more restart shows that the loaded records were stored and not just held in memory.
    game().restart();
    putToSea();
    EXPECT_EQ(game().state().gold, saved);
    EXPECT_EQ(user().userCarry().count(), 1);
}

TEST_F(SettingsTest, AFailingCloudSaysSoAndCostsNothing)
{
    openSettings();
    // A save signs in, opens the saved game and commits it. Each step fails in turn and is set
    // back to normal before the next, so one failure is tested at a time.
    for (const Request step : {Request::SignIn, Request::OpenSavedGame, Request::CommitSavedGame}) {
        services::setBehaviour(step, {Behaviour::Fail});
        save();
        expectToast(eString::MsgSaveFailed);
        services::setBehaviour(step, {});
    }
    save();
    expectToast(eString::MsgSaveSuccess);
    // The player's gold is now 77 above the cloud's, so a failed load that still took over the
    // saved amount would show.
    user().userCurrency().increaseGold(77);
    const std::int64_t gold = game().state().gold;

    services::setBehaviour(Request::ReadSavedGame, {Behaviour::Fail});
    tap("LoadButton");
    tap("YesButton");
    expectToast(eString::MsgLoadFailed);

    services::setReachable(false);
    save();
    expectToast(eString::MsgNotConnectNetWork);
    // Without a connection a load is refused before any question, so there is no YesButton to tap
    // here, while a save asks first.
    tap("LoadButton");
    expectToast(eString::MsgNotConnectNetWork);

    tap("UIOptionWindow/CloseButton");
    putToSea();
    EXPECT_EQ(game().state().gold, gold);
    // Closing the settings must set the clock running again, even after all these failures.
    EXPECT_EQ(game().state().timeScale, 1);
}

/// A saved game from another version may lack a record, or hold it as null; one from outside may hold what the game
/// never writes. Loading it costs none of the player's records: those stay as they are stored, to the byte.
TEST_F(SettingsTest, ACloudSaveThatLacksARecordKeepsThePlayersOwn)
{
    constexpr int SecondBoat = 2;
    // The boat, the aquarium fish and the gold are things a new player lacks, so a record that
    // fell back to its defaults would be noticed.
    user().userBoat().acquire(SecondBoat);
    user().userAquarium().addFish(1, Sardine);
    user().userCurrency().increaseGold(4321);
    const std::int64_t saved = user().userCurrency().gold();
    openSettings();
    saveToCloud();

    // Builds an edit that puts a value at a JSON pointer inside one record. An empty path means
    // the record as a whole, and /boatDatas/0/tableId the id of the first boat. The capture is by
    // value because the edit is run after this call has returned.
    const auto set = [](const char* member, const char* path, Json value) {
        return [=](Json& cloud) {
            // Indexing by a name that is not there would add it, and the case would then test a
            // record the game does not know.
            ASSERT_TRUE(cloud.contains(member));
            cloud[member][Json::json_pointer(path)] = value;
        };
    };
    using enum eString;
    // Each case holds its name, the key of the stored record that must survive, the text by which
    // the player is told of it, and the edit that spoils it in the cloud.
    const std::vector<std::tuple<std::string, std::string, eString, std::function<void(Json&)>>> cases{
        {"the boats are null", "Boat", SavedBoatsAndCrew, [](Json& cloud) { cloud["userBoatData"] = nullptr; }},
        {"the boats are missing", "Boat", SavedBoatsAndCrew, [](Json& cloud) { cloud.erase("userBoatData"); }},
        {"the boats are an empty record", "Boat", SavedBoatsAndCrew, set("userBoatData", "", Json::object())},
        {"a boat is null", "Boat", SavedBoatsAndCrew, set("userBoatData", "/boatDatas", Json::parse("[null]"))},
        {"a boat is a number", "Boat", SavedBoatsAndCrew,
         set("userBoatData", "/boatDatas", Json::parse("[{\"tableId\":1},5]"))},
        {"a boat is in no table", "Boat", SavedBoatsAndCrew, set("userBoatData", "/boatDatas/0/tableId", 9999)},
        {"the boat sailed is not owned", "Boat", SavedBoatsAndCrew, set("userBoatData", "/equipId", 3)},
        {"an aquarium fish is null", "Aquarium", SavedAquarium,
         set("userAquariumData", "/aquariumDatas/0/fishDatas", Json::parse("[null]"))},
        {"an aquarium is null", "Aquarium", SavedAquarium,
         set("userAquariumData", "/aquariumDatas", Json::parse("[null]"))},
        {"the safe holds -1,000,000", "Aquarium", SavedAquarium,
         set("userAquariumData", "/aquariumDatas/0/safeGold", -1'000'000)},
        {"an aquarium has -1 slots", "Aquarium", SavedAquarium,
         set("userAquariumData", "/aquariumDatas/0/slotCount", -1)},
        {"the gold is -5", "Currency", SavedGold, set("userCurrencyData", "/gold", -5)},
        {"the gold is the smallest", "Currency", SavedGold, set("userCurrencyData", "/gold", INT64_MIN)},
        {"the gold is an empty record", "Currency", SavedGold, set("userCurrencyData", "", Json::object())},
        {"the rod is below the first level", "Rod", SavedTackle, set("userRodData", "/tableId", 0)},
        {"the hold's fish are texts", "Carry", SavedHold,
         set("userCarryData", "/carryDatas", Json(std::vector<std::string>(100'000, "Sardine")))},
        {"a quest is in a slot that is none", "Quest", SavedQuestsAndRewards,
         set("userQuestData", "/quests/0/questSlot", 7)},
    };
    for (const auto& [name, key, part, edit] : cases) {
        SCOPED_TRACE(name);
        rewriteCloud(edit);
        // The 4000 make the player's gold differ from the save, so its return shows that the other
        // records were loaded. In the gold cases the player's own amount is the one kept, so it
        // must already equal the saved one. Every round ends at the saved amount, at least 4321 if
        // none was owed, so the next can spend again.
        user().userCurrency().decreaseGold(key == "Currency" ? 0 : 4000);
        // Taken after the spending and right before the load, so nothing but the load lies between
        // the two snapshots.
        const StoredRecords before = stored();
        tap("LoadButton");
        tap("YesButton");
        await("the game to restart", [&] { return game().state().scene == "LoadData"; });
        // The player is told what was kept, once.
        awaitWindow("UIMessageWindow");
        EXPECT_TRUE(shows(StringHelper::get(MsgCloudRecordsKept, StringHelper::get(part)))) << describeScreen();
        tap("OkButton");
        putToSea();
        // The other records came from the saved game.
        EXPECT_EQ(game().state().gold, saved);
        EXPECT_EQ(stored().at(key), before.at(key));

        // The kept record has to last through the next start as well.
        game().restart();
        putToSea();
        // The aquarium's safe fills as time goes by.
        if (key != "Aquarium") {
            EXPECT_EQ(stored().at(key), before.at(key));
        }
        EXPECT_TRUE(user().userBoat().isAcquired(SecondBoat));
        EXPECT_EQ(game().state().gold, saved);
        EXPECT_EQ(user().userAquarium().getFishcount(1), 1);
        // The next case begins with a tap on LoadButton, which needs the settings open.
        openSettings();
    }
}

/// A saved game that cannot be read at all is refused at once, and changes no stored record. It is set aside, so the
/// next save takes its place, and the player is told where it is kept, since trying again would find no saved game.
TEST_F(SettingsTest, ACloudFileThatIsNoSavedGameIsRefusedAndChangesNothing)
{
    namespace fs = std::filesystem;
    user().userCurrency().increaseGold(4321);
    openSettings();
    saveToCloud();
    // Nesting this deep is more than a reader could bear that calls itself once for each bracket.
    const std::string deep(100'000, '[');
    // The intact encrypted body, to be put under a header that is broken.
    const std::string data = m_saved.substr(m_saved.find('\n') + 1);

    // Whether the game gets as far as asking to load it.
    const std::vector<std::tuple<std::string, bool, std::function<void()>>> cases{
        {"a body nested deeply", true, [&] { writeCloudData(deep); }},
        {"a record nested deeply", true,
         [&] {
             std::string json = savedJson();
             // The name with its quotes and colon is 15 characters long, so the insertion point is
             // right after the colon. The nested list becomes the value of userInfoData, and the
             // old value moves to a new member x, which keeps the text valid JSON.
             json.insert(json.find("\"userInfoData\":") + 15, deep + std::string(deep.size(), ']') + ",\"x\":");
             writeCloudData(json);
         }},
        {"a body of random bytes", true, [&] { writeCloudData("\x93\xff{\"gold\":\x01"); }},
        {"a body of empty records", true,
         [&] {
             // When one record is empty the player's own is kept and the rest is loaded. With all
             // of them empty there is nothing left to load, so the save is refused as a whole.
             rewriteCloud([](Json& cloud) {
                 for (auto& [member, record] : cloud.items())
                     record = Json::object();
             });
         }},
        {"a header nested deeply", false, [&] { writeFileAtomically(cloudFile(), deep + '\n' + data); }},
        {"cut short", false, [&] { writeFileAtomically(cloudFile(), m_saved.substr(0, m_saved.size() / 2)); }},
        {"empty", false, [&] { writeFileAtomically(cloudFile(), ""); }},
        {"a folder", false, [&] { fs::create_directory(cloudFile()); }},
        {"a link to /dev/zero", false, [&] { fs::create_symlink("/dev/zero", cloudFile()); }},
        {"a link to /dev/urandom", false, [&] { fs::create_symlink("/dev/urandom", cloudFile()); }},
        {"a pipe", false, [&] { ASSERT_EQ(mkfifo(cloudFile().c_str(), 0600), 0); }},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [name, asks, spoil] = cases[i];
        SCOPED_TRACE(name);
        // The path has to be free, because a folder, a link or a pipe cannot be created over a
        // file. Removing what is already gone does no harm.
        fs::remove(cloudFile());
        spoil();
        const StoredRecords before = stored();
        tap("LoadButton");
        // A broken header is noticed at the first tap. With a good header the question comes
        // first, and the body is found to be broken only after the answer.
        if (asks)
            tap("YesButton");
        // The files set aside stay in the folder and are numbered from 1, so the first case, at
        // index 0, expects .damaged-1 and the eleventh .damaged-11.
        const std::string keptAs = cloudFile().string() + ".damaged-" + std::to_string(i + 1);
        awaitWindow("UIMessageWindow");
        EXPECT_TRUE(shows(StringHelper::get(eString::MsgCloudSaveDamaged, keptAs))) << describeScreen();
        tap("OkButton");
        awaitWindow("UIOptionWindow");
        // A damaged body is warned of, as a damaged header is; the game itself did nothing wrong.
        EXPECT_THAT(game().takeErrors(), testing::IsEmpty());
        EXPECT_EQ(stored(), before);
        EXPECT_FALSE(fs::exists(cloudFile()));
        // The status is asked of the entry itself and not of a link's target, so links, pipes and
        // folders are all checked alike.
        EXPECT_TRUE(fs::exists(fs::symlink_status(keptAs)));
        tap("LoadButton");
        expectToast(eString::MsgNoSaveData);
        EXPECT_EQ(stored(), before);
    }
    // After all the refusals an ordinary save and load must still work.
    game().restart();
    openSettings();
    saveToCloud();
    const std::int64_t saved = game().state().gold;
    user().userCurrency().decreaseGold(4000);
    loadAndAwaitRestart();
    EXPECT_EQ(game().state().gold, saved);
}

/// The PATH that the desktop's programs are looked up on, for as long as it lives.
class ProgramsOnPath {
public:
    // The new PATH is a folder with nothing but the named files, so an empty list means that no
    // program can be found. The files are made executable because a lookup passes over those that
    // are not.
    explicit ProgramsOnPath(std::initializer_list<const char*> names) : m_before(environmentVariable("PATH"))
    {
        for (const char* name : names) {
            const std::filesystem::path program = m_folder.path() / name;
            writeFileAtomically(program, "#!/bin/sh\n");
            std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        }
        setenv("PATH", m_folder.path().c_str(), 1);
    }
    // A copy would set PATH back a second time, when it ends.
    ProgramsOnPath(const ProgramsOnPath&) = delete;
    // The body runs before the members are destroyed, so PATH has its old value again by the time
    // m_folder goes.
    ~ProgramsOnPath() { setenv("PATH", m_before.c_str(), 1); }

private:
    TempFolder m_folder;
    // Filled in the initializer list, before the constructor's body replaces PATH.
    std::string m_before;
};

TEST_F(SettingsTest, APhotoOfTheAquariumIsWrittenAndOnlyThatOneIsShared)
{
    user().userAquarium().addFish(1, Sardine);
    putToSea();
    tap("AquariumButton");
    takePhoto();
    const std::string path = GameConstants::ScreenShotPath();
    // A missing file is read as empty text, which fails the assertion below instead of throwing.
    const auto picture = Picture::decode(readFile(path).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1280);
    {
        // A test starts no program, but the game looks for the one that opens the file.
        const ProgramsOnPath opener({"xdg-open"});
        tap("ShareButton");
        game().until("Share " + path + " (Lurewick)", 1);
        // Gives a late message time to open before its absence is checked.
        game().wait(0.5);
        EXPECT_FALSE(isOpen("UIMessageWindow"));
    }
    {
        // With no opener to be found, the path on the screen takes the place of sharing.
        const ProgramsOnPath none({});
        tap("ShareButton");
        awaitWindow("UIMessageWindow");
        EXPECT_TRUE(shows(path)) << "The player is told where the photo is";
        tap("OkButton");
        awaitWindow("UIScreenShotWindow");
    }
    tap("UIScreenShotWindow/CloseButton");
    awaitNoWindow();

    // A folder in the file's place makes the next write fail.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    takePhoto();
    EXPECT_THAT(game().takeErrors(), testing::Contains(testing::HasSubstr("Fail CaptureScreenShot")));
    // There is no picture, so there is nothing to offer for sharing.
    EXPECT_FALSE(game().findControl("ShareButton"));
    tap("UIScreenShotWindow/CloseButton");
    awaitNoWindow();
}

TEST_F(SettingsTest, ARadarScanWaitsBehindTheSettings)
{
    putToSea();
    cast();
    tap("RadarButton");
    // The scan stops time, so a time scale of 0 shows that it has begun.
    await("the scan", [&] { return game().state().timeScale == 0; });
    gameUI().openOptionWindow({});
    // A scan that ran on behind the settings would have had 30 seconds to finish.
    game().wait(30);
    tap("UIOptionWindow/CloseButton");
    awaitNoWindow();
    EXPECT_EQ(UIPlaySceneHelper::getRadarState(), UIPlayRadarButton::eState::Limit);
    // Closing the settings must not start the clock, which belongs to the scan until that ends.
    EXPECT_EQ(game().state().timeScale, 0);
    await("the scan to end", [&] { return game().state().timeScale == 1; });
}

TEST_F(SettingsTest, TheReviewWindowLightsItsStarsAndLeadsToTheStore)
{
    putToSea();
    gameUI().openReviewWindow();
    awaitWindow("UIReviewWindow");
    const auto stars =
        gameUI().getWindowByPath(eWindow::ReviewWindow)->object().getInChildren<UIReviewGradeController>();
    stars->initialize();
    // Stars count from 1 and children from 0, so star 5 is child 4. Going down from 5 to 3 also
    // shows that the upper stars go out again.
    for (const int star : {5, 3}) {
        stars->object().child(star - 1).get<UIReviewGrade>()->onClick();
        EXPECT_EQ(stars->getSelectedCount(), star);
    }
    tap("RateButton");
    game().until("market://details?id=" + services::settings().applicationId, 1);
    tap("NoStorePageSheet/OkButton");
    putToSea();
}

TEST_F(SettingsTest, ALinkIsOfferedOnlyWithAnAddress)
{
    openSettings();
    // Neither address is set at first, so neither button is there.
    EXPECT_FALSE(game().findControl("PrivacyButton") || game().findControl("LikeButton"));
    tap("UIOptionWindow/CloseButton");

    // Set while the window is closed, so that opening it again picks up the address. The other
    // link still has none and stays hidden.
    GameSettings::instance().app().privacyUrl = "https://example.com/privacy";
    openSettings();
    EXPECT_FALSE(game().findControl("LikeButton"));
    tap("PrivacyButton");
    game().until("Open https://example.com/privacy", 1);
}

} // namespace
