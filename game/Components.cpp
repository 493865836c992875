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
#include "game/ui/hud/Components.h"
#include "game/ui/list/Components.h"
#include "game/ui/notice/Components.h"
#include "game/ui/overlays/Components.h"
#include "game/ui/quest/Components.h"
#include "game/ui/summon/Components.h"
#include "game/ui/tutorial/Components.h"
#include "game/ui/upgrade/Components.h"
#include "game/ui/widgets/Components.h"
#include "game/ui/window/Components.h"
#include "game/world/Components.h"
#include "game/world/aquarium/Components.h"
#include "game/world/scenery/Components.h"
#include "klib/Components.h"

void registerGameComponents()
{
    KLib::registerKLibComponents();
    registerUiWindowComponents();
    registerUiListComponents();
    registerShopComponents();
    registerTackleComponents();
    registerRewardComponents();
    registerUiNoticeComponents();
    registerUiWidgetComponents();
    registerShellComponents();
    registerAdsComponents();
    registerLoadingComponents();
    registerSceneComponents();
    registerDisplayComponents();
    registerWorldComponents();
    registerSceneryComponents();
    registerAquariumComponents();
    registerAquariumMenuComponents();
    registerHudComponents();
    registerSettingsComponents();
    registerMapListComponents();
    registerBookComponents();
    registerOverlayComponents();
    registerTutorialComponents();
    registerSummonComponents();
    registerUpgradeComponents();
    registerQuestComponents();
}
