/*
 * Registers the play scene's root and the title's fish as components.
 */
#include "game/world/play/Components.h"

#include "game/world/play/PlayScene.h"
#include "game/world/play/PlayStateMachine.h"

void registerPlayComponents()
{
    registerComponent<PlayScene>("PlayScene");
    registerComponent<TitleFish>("TitleFish");
}
