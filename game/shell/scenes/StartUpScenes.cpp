/*
 * Takes the process from launch to the first play scene. The start scene prepares settings,
 * notifications and analytics, and loads the logo scene from the analytics callback. The logo
 * scene initializes the managers, loads the player and asks about a newer version. From there
 * callbacks lead on: the version answer, the update question if needed, the damaged-save notice if
 * one is marked, then the play scene. The map editor scene only leads back to the start.
 */
#include "game/shell/scenes/StartUpScenes.h"

#include "engine/app/Application.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/helpers/TimeManager.h"
#include "game/shell/helpers/VibrationManager.h"
#include "game/shell/loading/GameSceneLoading.h"
#include "game/shell/messages/GameMsgManager.h"
#include "game/shell/notifications/NotificationManager.h"
#include "game/shell/resources/GamePoolManager.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/DamagedSaveNotice.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/settings/DebugSettings.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/social/GameSocialManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/store/InAppManager.h"
#include "game/shell/text/LocalManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/StringIds.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/notice/UISaveProblemBanner.h"
#include "klib/core/platform/AndroidVersionChecker.h"
#include "klib/core/platform/PlatformHelpers.h"
#include "klib/platform/crossapp/CrossAppManager.h"
#include "services/Settings.h"

void StartScene::initialize()
{
    GameScene::initialize();
    Console::trace("PersistentDataPath : {0}", Application::current().options().dataDir.string());
    gameUI().initialize(eTag::RootCanvas);
    GameSettings::instance().initialize();
    DebugSettings::instance().initialize();
    NotificationManager::instance().initialize(
        {{NotificationManager::defaultChannel, "Default_Channel", "Generic notifications"}});
    // The answer may come after the scene has gone, so the reference is tested first; in that case
    // nothing more happens here.
    FirebaseAnalytics::initialize([self = Ref(*this)] {
        if (self)
            self->onAnalyticsReady();
    });
}

void StartScene::onAnalyticsReady()
{
    GameSocialManager::instance().initialize();
    VibrationManager::initialize();
    CrossApp::CrossAppManager::instance().setBuildType(CrossApp::CrossAppManager::BuildType::Local);
    loadScene();
}

void StartScene::loadScene()
{
    releaseSceneUI();
    GameSceneManager::instance().loadScene(eScene::Logo, std::make_shared<GameLoadSceneData>());
}

void LogoScene::describe(Fields& fields)
{
    GameScene::describe(fields);
    fields("androidVersionChecker", m_androidVersionChecker);
}

void LogoScene::whenCreated()
{
    // The version check uses the checker without testing it, so it has to be set by now.
    Console::assertThat(m_androidVersionChecker);
}

// The order matters in two places. The tables come before the version check, which reads its count
// from them, and the scheduler comes before the player, whose loading sets timed works going.
void LogoScene::initialize()
{
    GameScene::initialize();
    gameUI().initialize(eTag::RootCanvas);
    LocalManager::instance().initialize();
    UISaveProblemBanner::open();
    GameTableManager::instance().initialize();
    GamePoolManager::instance().initialize();
    GameMsgManager::instance().initialize();
    TimeManager::instance().initailize();
    GameSchedulerManager::instance().Initialize();
    SoundManager::instance().initialize();
    InAppManager::instance().initialize();
    loadPlayer();
    checkAndroidVersion();
}

void LogoScene::loadPlayer()
{
    User& user = User::instance();
    // The load runs as an argument of this call, so the player's records are in place when the
    // next line reads the no-ads flag.
    DamagedSaveNotice::remember(Application::current().preferences(), user.load());
    GameAdsManager::instance().initialize(user.userInfo().isNoAds());
}

void LogoScene::checkAndroidVersion()
{
    constexpr float TimeOutSeconds = 2;
    const int maxCheckCount = GameTableManager::instance().getCommonIntValue(eCommon::VersionCheckCount);
    m_androidVersionChecker->check(maxCheckCount, TimeOutSeconds,
                                   [self = Ref(*this)](bool needUpdate, const std::string& version) {
                                       self->onVersionAnswer(needUpdate, version);
                                   });
}

void LogoScene::onVersionAnswer(bool needUpdate, const std::string& playStoreVersion)
{
    Console::trace("playStoreVersion : {0}", playStoreVersion);
    if (!needUpdate)
        return doneVersionChecked();

    const Action goOn = [self = Ref(*this)] { self->doneVersionChecked(); };
    // Opening the market does not hold up the start: the game goes on at once behind the store
    // page.
    const Action update = [goOn] {
        KLib::ApplicationHelper::openMarket(services::settings().applicationId);
        goOn();
    };
    // Every action given to the window ends in doneVersionChecked, so the start goes on whichever
    // one it runs.
    post<MsgUpdateMessageWindow>(StringHelper::get(eString::MsgNewVersion), update, goOn, goOn);
}

void LogoScene::doneVersionChecked()
{
    // The exchange sets the flag and gives back its old value. The first call gets false and goes
    // on; a second one, as when two of the window's actions run, gets true and stops, so the play
    // scene is not loaded twice.
    if (std::exchange(m_isVersionChecked, true))
        return;
    const auto goOn = [self = Ref(*this)] {
        if (self)
            self->loadScene();
    };
    // When show returns false it has not run the action, so it is run here; otherwise the notice
    // runs it after closing.
    if (!DamagedSaveNotice::show(goOn))
        goOn();
}

void LogoScene::loadScene()
{
    GameSceneLoadingContainer::startWith(
        std::make_shared<GameLoadingItemAsyncLoadScene>(eScene::Play, std::make_shared<PlayLoadSceneData>()));
}

void MapEditorScene::initialize()
{
    GameScene::initialize();
    GameSceneManager::instance().loadScene(eScene::Start, std::make_shared<GameLoadSceneData>());
}
