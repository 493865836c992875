#pragma once

#include "game/shell/scenes/GameScene.h"

class UserDataSerializer;

// The scenes between one play world and the next. Each does its work when it starts, and goes on at once.

/// Rebuilds the player's state, and its timed works, from what its LoadDataLoadSceneData names.
class LoadDataScene : public GameScene {
private:
    void initialize() override;
    void clearPrevData();
    void reLoadData();
    void loadRestoreData(const std::string& restoreData);
    /// False, with nothing applied, when there is no usable blob.
    bool loadCloudData(const LoadDataLoadSceneData& loadDataSceneData);
    void deserializeData(const UserDataSerializer& deserialize, bool isCloudData);
    void loadScene(const LoadDataLoadSceneData& dataLoadSceneData);
};

/// Moves the player to the ground or event map that its LoadMapLoadSceneData names.
class LoadMapScene : public GameScene {
private:
    void initialize() override;
    void loadScene();
};

class UILoadDataScene : public KLib::UIScene {};
class UILoadMapScene : public KLib::UIScene {};
