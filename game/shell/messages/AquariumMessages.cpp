/*
 * Reaches the fish layout through the current UIAquariumScene, which is tested first because
 * another scene may be showing.
 */
#include "game/menus/aquarium/UIAquariumFishLayoutGroup.h"
#include "game/menus/aquarium/UIAquariumScene.h"
#include "game/shell/messages/Messages.h"

MsgUIRefreshAquariumFish::MsgUIRefreshAquariumFish()
{
    if (const Ref<UIAquariumScene> hud = UIAquariumScene::current())
        hud->uiAquariumSlots().aquariumFishLayoutGroup().refresh();
}
