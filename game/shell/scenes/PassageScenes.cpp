/*
 * Carries out the two short scenes between play worlds, both of which end by changing to the play
 * scene. The load-data scene clears what belongs to the old game, fills a UserDataSerializer from
 * one of three sources and hands it to User. The load-map scene sets only the play type, the map
 * ids, the position and the music. Each needs load data of its own type.
 */
#include "game/shell/scenes/PassageScenes.h"

#include "engine/app/Application.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/loading/GameSceneLoading.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/DamagedSaveNotice.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/world/field/SummonManager.h"
#include "game/world/play/PlayScene.h"

namespace {

template <class Data>
std::shared_ptr<Data> requireLoadData()
{
    // Missing data throws instead of giving null, so the callers use the result without a test.
    if (const auto loadData = GameSceneManager::instance().loadData<Data>())
        return loadData;
    throw std::invalid_argument("This scene must be loaded with a " + typeName(typeid(Data)));
}

} // namespace

// The flag isReLoad wins over isRestore, and a cloud load that returns false falls back to the
// local records. With both flags false and no cloud bytes, the local records are read as in a
// reload, but the play scene is still told that isReLoad is false.
void LoadDataScene::initialize()
{
    GameScene::initialize();
    gameUI().initialize(eTag::RootCanvas);
    const auto loadData = requireLoadData<LoadDataLoadSceneData>();
    clearPrevData();

    // The timed works are gone by now, and only applying records brings them back.
    if (!loadData->isReLoad && loadData->isRestore)
        loadRestoreData(loadData->restoreJsonData);
    else if (loadData->isReLoad || !loadCloudData(*loadData))
        reLoadData();
    loadScene(*loadData);
}

void LoadDataScene::clearPrevData()
{
    if (SummonManager::instance().isCurSummoned())
        SummonManager::instance().removeSummon();
    GameSchedulerManager::instance().Dispose();
    UserInfo& info = User::instance().userInfo();
    info.curAquariumId = 1;
    info.curDayEvaluate = 0;
    PlayScene::setPlayType(ePlayType::Normal);
}

void LoadDataScene::reLoadData()
{
    UserDataSerializer serializer;
    serializer.readAllData();
    deserializeData(serializer, false);
}

void LoadDataScene::loadRestoreData(const std::string& restoreData)
{
    UserDataSerializer serializer;
    // The local records are read first, so an empty restore record still leaves something to
    // apply.
    serializer.readAllData();
    if (!restoreData.empty())
        serializer.setRestoreData(restoreData);
    deserializeData(serializer, true);
}

bool LoadDataScene::loadCloudData(const LoadDataLoadSceneData& loadDataSceneData)
{
    UserDataSerializer serializer;
    if (loadDataSceneData.data.empty())
        return false;
    const CloudLoad load = serializer.setParseCloudData(loadDataSceneData.data);
    if (!load)
        return false;
    deserializeData(serializer, true);
    // Told once the sea is in view.
    DamagedSaveNotice::rememberCloudKept(Application::current().preferences(), load.kept);
    DamagedSaveNotice::rememberStale(Application::current().preferences(), load.stale, load.isNewer);
    return true;
}

void LoadDataScene::deserializeData(const UserDataSerializer& deserialize, bool isCloudData)
{
    // User must be filled first, since the next test reads the no-ads flag from the records just
    // applied. Either that flag or the ads manager's own is enough to turn ads off.
    User::instance().deserialize(deserialize, isCloudData);
    // A save from before the purchase does not take it back.
    if (GameAdsManager& ads = GameAdsManager::instance(); ads.isNoAds() || User::instance().userInfo().isNoAds())
        ads.noAds();
}

void LoadDataScene::loadScene(const LoadDataLoadSceneData& dataLoadSceneData)
{
    GameSceneLoadingContainer::changeScene(eScene::Play,
                                           std::make_shared<PlayLoadSceneData>(dataLoadSceneData.isReLoad));
}

void LoadMapScene::initialize()
{
    constexpr float MusicFadeOutSeconds = 2;
    GameScene::initialize();
    const auto loadData = requireLoadData<LoadMapLoadSceneData>();
    PlayScene::setPlayType(loadData->playType);
    log::info(format("PlayMode : {0}", loadData->playType));

    User& user = User::instance();
    // The stored position belongs to the map being left, so it is not carried over to the new one.
    user.userInfo().curPlayerPosX = 0;
    // An id that the load data leaves out arrives as 0: a move to ground map 3 passes 3 here and
    // writes 0 as the event map id.
    user.userMap().setCurMapId(loadData->mapId);
    user.userEventMap().curEventMapId = loadData->eventMapId;
    // The ground row is asked for only after the play type and both ids describe the new place.
    SoundManager::instance().play(PlayScene::groundRow().bgmResId, SoundType::Bgm, MusicFadeOutSeconds, 0, true);
    loadScene();
}

void LoadMapScene::loadScene()
{
    GameSceneLoadingContainer::changeScene(eScene::Play, std::make_shared<PlayLoadSceneData>());
}
