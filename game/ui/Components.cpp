/*
 * Gathers the registration of the ui folders into one call. Each folder has its own function, as
 * the carry folder does, and they run here one after another. A new folder takes part once its
 * header is included and its function is called below.
 */
#include "game/ui/Components.h"

#include "game/ui/carry/Components.h"
#include "game/ui/catch/Components.h"
#include "game/ui/chest/Components.h"
#include "game/ui/hud/Components.h"
#include "game/ui/list/Components.h"
#include "game/ui/notice/Components.h"
#include "game/ui/overlays/Components.h"
#include "game/ui/quest/Components.h"
#include "game/ui/radar/Components.h"
#include "game/ui/summon/Components.h"
#include "game/ui/tutorial/Components.h"
#include "game/ui/upgrade/Components.h"
#include "game/ui/widgets/Components.h"
#include "game/ui/window/Components.h"

void registerUiComponents()
{
    // No call passes anything on to the next.
    registerCarryComponents();
    registerCatchComponents();
    registerHudChestComponents();
    registerHudComponents();
    registerUiListComponents();
    registerUiNoticeComponents();
    registerOverlayComponents();
    registerQuestComponents();
    registerRadarComponents();
    registerSummonComponents();
    registerTutorialComponents();
    registerUpgradeComponents();
    registerUiWidgetComponents();
    registerUiWindowComponents();
}
