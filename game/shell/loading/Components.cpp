/*
 * Registers the busy overlay and the scene-change cover under their names.
 */
#include "game/shell/loading/Components.h"

#include "game/shell/loading/GameLoading.h"
#include "game/shell/loading/GameSceneLoading.h"

void registerLoadingComponents()
{
    registerComponent<GameUILoading>("GameUILoading");
    registerComponent<GameSceneUILoading>("GameSceneUILoading");
}
