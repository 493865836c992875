/*
 * Makes component types available to templates by calling one registration function after another,
 * with KLib's first.
 */
#include "game/Components.h"

#include "game/menus/aquarium/Components.h"
#include "game/menus/book/Components.h"
#include "game/menus/maps/Components.h"
#include "game/menus/rewards/Components.h"
#include "game/menus/settings/Components.h"
#include "game/menus/shop/Components.h"
#include "game/menus/tackle/Components.h"
#include "game/shell/Components.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/display/Components.h"
#include "game/shell/loading/Components.h"
#include "game/shell/scenes/Components.h"
#include "game/ui/Components.h"
#include "game/world/Components.h"
#include "klib/Components.h"

// startGame calls this before checkInstall, which binds every template, and before it loads the
// first scene. A new module's registration function has to be called here too, since startGame
// calls no other.
void registerGameComponents()
{
    KLib::registerKLibComponents();
    registerShopComponents();
    registerTackleComponents();
    registerRewardComponents();
    registerShellComponents();
    registerAdsComponents();
    registerLoadingComponents();
    registerSceneComponents();
    registerDisplayComponents();
    registerWorldComponents();
    registerUiComponents();
    registerAquariumMenuComponents();
    registerSettingsComponents();
    registerMapListComponents();
    registerBookComponents();
}
