#include "game/ui/overlays/Components.h"

#include "game/ui/overlays/UIBaitTipWindow.h"
#include "game/ui/overlays/UICartoon.h"
#include "game/ui/overlays/UIFailedWindow.h"

void registerOverlayComponents()
{
    registerComponent<UIBaitTipLayoutGroup>("UIBaitTipLayoutGroup");
    registerComponent<UIBaitTipWindow>("UIBaitTipWindow");
    registerComponent<UICartoon>("UICartoon");
    registerComponent<UIFailedWindow>("UIFailedWindow");
}
