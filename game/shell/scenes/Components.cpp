/*
 * Binds ten scene classes, six scenes and four UI classes, to the names they are registered under;
 * this has to run before checkTemplates, which needs the game's components to be registered.
 */
#include "game/shell/scenes/Components.h"

#include "game/shell/scenes/PassageScenes.h"
#include "game/shell/scenes/StartUpScenes.h"

void registerSceneComponents()
{
    registerComponent<GameScene>("GameScene");
    registerComponent<StartScene>("StartScene");
    registerComponent<LogoScene>("LogoScene");
    registerComponent<MapEditorScene>("MapEditorScene");
    registerComponent<LoadDataScene>("LoadDataScene");
    registerComponent<LoadMapScene>("LoadMapScene");
    registerComponent<UIStartScene>("UIStartScene");
    registerComponent<UILogoScene>("UILogoScene");
    registerComponent<UILoadDataScene>("UILoadDataScene");
    registerComponent<UILoadMapScene>("UILoadMapScene");
}
