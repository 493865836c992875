/*
 * Takes the loading callback out of the load data before calling it with 1, so it is told once.
 */
#include "game/shell/scenes/GameScene.h"

#include "game/shell/scenes/GameSceneManager.h"

void GameScene::initialize()
{
    Scene::initialize();
    GameSceneManager& scenes = GameSceneManager::instance();
    scenes.setCurrentScene(this);
    Time::setScale(1);
    if (const auto loadData = scenes.loadData<GameLoadSceneData>())
        invokeIfSet(std::exchange(loadData->loadDoneCallback, {}), 1.f);
}
