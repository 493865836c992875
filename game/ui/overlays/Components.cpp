/*
 * Makes the overlay components known to the engine by name, one registration for each class, in a
 * single call. Nothing is created here.
 */
#include "game/ui/overlays/Components.h"

#include "game/ui/overlays/UIAreaTitle.h"
#include "game/ui/overlays/UIBaitTipBubble.h"
#include "game/ui/overlays/UIBaitTipWindow.h"
#include "game/ui/overlays/UICartoon.h"
#include "game/ui/overlays/UIFailedWindow.h"
#include "game/ui/overlays/UIMoveAdsWindow.h"
#include "game/ui/overlays/UIPauseWindow.h"

void registerOverlayComponents()
{
    // UIBaitTipLayoutGroup comes from UIBaitTipWindow.h and UIMoveAds from UIMoveAdsWindow.h, so
    // neither has an include of its own name above.
    registerComponent<UIBaitTipLayoutGroup>("UIBaitTipLayoutGroup");
    registerComponent<UIBaitTipWindow>("UIBaitTipWindow");
    registerComponent<UICartoon>("UICartoon");
    registerComponent<UIFailedWindow>("UIFailedWindow");
    registerComponent<UIAreaTitle>("UIAreaTitle");
    registerComponent<UIBaitTipBubble>("UIBaitTipBubble");
    registerComponent<UIMoveAds>("UIMoveAds");
    registerComponent<UIMoveAdsWindow>("UIMoveAdsWindow");
    registerComponent<UIPauseWindow>("UIPauseWindow");
}
