#pragma once

#include "game/shell/messages/StateIds.h"
#include "klib/core/scene/LoadSceneData.h"

#include <string>

// What one scene hands the next: `GameSceneManager::instance().loadData<PlayLoadSceneData>()`.

struct GameLoadSceneData : KLib::LoadSceneData {
    /// The loading step that waits for the new scene to start.
    KLib::ProgressCallback loadDoneCallback;
};

struct PlayLoadSceneData : GameLoadSceneData {
    explicit PlayLoadSceneData(bool isReLoad = false) : isReLoad(isReLoad) {}

    bool isReLoad;
};

struct AquariumLoadSceneData : GameLoadSceneData {
    explicit AquariumLoadSceneData(int aquariumId = 0) : aquariumId(aquariumId) {}

    int aquariumId;
};

/// Where the player's state comes from: the local records, else a restore record, else a cloud save.
struct LoadDataLoadSceneData : GameLoadSceneData {
    /// The cloud save's bytes.
    std::string data;
    std::string restoreJsonData;
    bool isRestore = false;
    bool isReLoad = false;
};

struct LoadMapLoadSceneData : GameLoadSceneData {
    int mapId = 0;
    int eventMapId = 0;
    ePlayType playType = ePlayType::Normal;
};
