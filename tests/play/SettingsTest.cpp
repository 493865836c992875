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
#include "tools/drive/Gallery.h"

namespace {

using services::Behaviour;
using services::Request;

constexpr int Sardine = 101;

class SettingsTest : public FishingTest {
protected:
    void openSettings()
    {
        putToSea();
        tap("SettingsButton");
        awaitWindow("UIOptionWindow");
    }

    /// The settings must be usable again afterwards.
    void expectToast(eString text)
    {
        awaitWindow("UIToastWindow");
        EXPECT_TRUE(shows(StringHelper::get(text))) << describeScreen();
        awaitWindow("UIOptionWindow");
    }

    void save()
    {
        tap("SaveButton");
        tap("YesButton");
    }

    void loadAndAwaitRestart()
    {
        tap("LoadButton");
        tap("YesButton");
        await("the game to restart", [&] { return game().state().scene == "LoadData"; });
        putToSea();
    }

    static bool isLit(const std::string& button)
    {
        return gameUI().getWindowByPath(eWindow::OptionWindow)->object().find(button)->get<Image>()->color().a == 1;
    }

    static bool isMuted(SoundType type)
    {
        return std::ranges::all_of(SoundManager::instance().speakers(type),
                                   [](const auto& speaker) { return speaker->sound().volume() == 0; });
    }

    void takePhoto()
    {
        tap("PhotoButton");
        awaitWindow("UIScreenShotWindow");
    }
};

TEST_F(SettingsTest, SoundThatIsSwitchedOffStaysOff)
{
    openSettings();
    EXPECT_FALSE(isMuted(SoundType::Bgm) || isMuted(SoundType::SE));
    tap("BgmOffButton");
    EXPECT_TRUE(isMuted(SoundType::Bgm) && !isMuted(SoundType::SE));
    tap("SEOffButton");

    game().restart();
    openSettings();
    EXPECT_TRUE(isMuted(SoundType::Bgm) && isMuted(SoundType::SE));
    EXPECT_TRUE(isLit("BgmOffButton") && !isLit("BgmOnButton"));
    tap("SEOnButton");
    EXPECT_TRUE(isMuted(SoundType::Bgm) && !isMuted(SoundType::SE));
    EXPECT_TRUE(isLit("SEOnButton") && !isLit("SEOffButton"));
}

TEST_F(SettingsTest, ACloudSaveComesBackHereAndOnAnotherDevice)
{
    user().userCurrency().increaseGold(4321);
    user().userCarry().addFish(Sardine);
    const std::int64_t saved = user().userCurrency().gold();
    openSettings();
    tap("LoadButton");
    expectToast(eString::MsgNoSaveData);
    save();
    expectToast(eString::MsgSaveSuccess);

    user().userCurrency().decreaseGold(4000);
    user().userCarry().sellFish();
    loadAndAwaitRestart();
    EXPECT_EQ(game().state().gold, saved);
    EXPECT_EQ(user().userCarry().count(), 1);
    EXPECT_EQ(game().state().timeScale, 1);

    game().setDataDir(dataDir() / "other device");
    game().restart();
    services::settings().cloudFolder = dataDir() / "cloud";
    gallery::prepareSave(game(), gallery::Save::Empty);
    openSettings();
    ASSERT_NE(game().state().gold, saved);
    loadAndAwaitRestart();
    game().restart();
    putToSea();
    EXPECT_EQ(game().state().gold, saved);
    EXPECT_EQ(user().userCarry().count(), 1);
}

TEST_F(SettingsTest, AFailingCloudSaysSoAndCostsNothing)
{
    openSettings();
    for (const Request step : {Request::SignIn, Request::OpenSavedGame, Request::CommitSavedGame}) {
        services::setBehaviour(step, {Behaviour::Fail});
        save();
        expectToast(eString::MsgSaveFailed);
        services::setBehaviour(step, {});
    }
    save();
    expectToast(eString::MsgSaveSuccess);
    user().userCurrency().increaseGold(77);
    const std::int64_t gold = game().state().gold;

    services::setBehaviour(Request::ReadSavedGame, {Behaviour::Fail});
    tap("LoadButton");
    tap("YesButton");
    expectToast(eString::MsgLoadFailed);

    services::setReachable(false);
    save();
    expectToast(eString::MsgNotConnectNetWork);
    tap("LoadButton");
    expectToast(eString::MsgNotConnectNetWork);

    tap("UIOptionWindow/CloseButton");
    putToSea();
    EXPECT_EQ(game().state().gold, gold);
    EXPECT_EQ(game().state().timeScale, 1);
}

/// A saved game from another version may lack a record, or hold it as null. Loading it costs none of the player's.
TEST_F(SettingsTest, ACloudSaveThatLacksARecordKeepsThePlayersOwn)
{
    constexpr int SecondBoat = 2;
    user().userBoat().acquire(SecondBoat);
    user().userCurrency().increaseGold(4321);
    const std::int64_t saved = user().userCurrency().gold();
    openSettings();
    save();
    expectToast(eString::MsgSaveSuccess);

    const std::filesystem::path file = dataDir() / "cloud" / (std::string(GameConstants::SaveFileName) + ".save");
    const std::string original = readFile(file).value();
    const auto rewriteBoats = [&](const std::function<void(Json&)>& edit) {
        const size_t headerEnd = original.find('\n');
        Json cloud = Json::parse(
            KLib::AES::Decode(original.substr(headerEnd + 1), GameConstants::AESIv(), GameConstants::AESKey()));
        ASSERT_TRUE(cloud.contains("userBoatData"));
        edit(cloud);
        const std::string data = KLib::AES::Encode(cloud.dump(), GameConstants::AESIv(), GameConstants::AESKey());
        Json header = Json::parse(original.substr(0, headerEnd));
        header["size"] = data.size();
        writeFileAtomically(file, header.dump() + '\n' + data);
    };

    const std::vector<std::pair<std::string, std::function<void(Json&)>>> cases{
        {"null", [](Json& cloud) { cloud["userBoatData"] = nullptr; }},
        {"missing", [](Json& cloud) { cloud.erase("userBoatData"); }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE("the boats are " + name);
        rewriteBoats(edit);
        user().userCurrency().decreaseGold(4000);
        const std::string boats = game().app().preferences().getString("Boat");
        loadAndAwaitRestart();
        EXPECT_EQ(game().state().gold, saved);
        EXPECT_EQ(game().app().preferences().getString("Boat"), boats);

        game().restart();
        putToSea();
        EXPECT_EQ(game().app().preferences().getString("Boat"), boats);
        EXPECT_TRUE(user().userBoat().isAcquired(SecondBoat));
        EXPECT_EQ(game().state().gold, saved);
        openSettings();
    }
}

TEST_F(SettingsTest, APhotoOfTheAquariumIsWrittenAndOnlyThatOneIsShared)
{
    user().userAquarium().addFish(1, Sardine);
    putToSea();
    tap("AquariumButton");
    takePhoto();
    const std::string path = GameConstants::ScreenShotPath();
    const auto picture = Picture::decode(readFile(path).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1280);
    tap("ShareButton");
    game().until("Share " + path + " (Lurewick)", 1);
    tap("UIScreenShotWindow/CloseButton");
    awaitNoWindow();

    // A folder in the file's place makes the next write fail.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    takePhoto();
    EXPECT_THAT(game().takeErrors(), testing::Contains(testing::HasSubstr("Fail CaptureScreenShot")));
    EXPECT_FALSE(game().findControl("ShareButton"));
    tap("UIScreenShotWindow/CloseButton");
    awaitNoWindow();
}

TEST_F(SettingsTest, ARadarScanWaitsBehindTheSettings)
{
    putToSea();
    cast();
    tap("RadarButton");
    await("the scan", [&] { return game().state().timeScale == 0; });
    gameUI().openOptionWindow({});
    game().wait(30);
    tap("UIOptionWindow/CloseButton");
    awaitNoWindow();
    EXPECT_EQ(UIPlaySceneHelper::getRadarState(), UIPlayRadarButton::eState::Limit);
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
    EXPECT_FALSE(game().findControl("PrivacyButton") || game().findControl("LikeButton"));
    tap("UIOptionWindow/CloseButton");

    GameSettings::instance().app().privacyUrl = "https://example.com/privacy";
    openSettings();
    EXPECT_FALSE(game().findControl("LikeButton"));
    tap("PrivacyButton");
    game().until("Open https://example.com/privacy", 1);
}

} // namespace
