/*
 * Registers the radar button and the fish power label under their component names.
 */
#include "game/ui/radar/Components.h"

#include "game/ui/radar/UIFishInfoEffect.h"
#include "game/ui/radar/UIPlayRadarButton.h"

void registerRadarComponents()
{
    registerComponent<UIPlayRadarButton>("UIPlayRadarButton");
    registerComponent<UIFishInfoEffect>("UIFishInfoEffect");
}
