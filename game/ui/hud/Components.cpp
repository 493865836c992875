/*
 * Registers the HUD's component classes in one call, each under a string equal to its class name.
 */
#include "game/ui/hud/Components.h"

#include "game/ui/hud/Bubbles.h"
#include "game/ui/hud/CastingDisplays.h"
#include "game/ui/hud/UIPlayBottom.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/hud/UIPlayTop.h"
#include "game/ui/hud/UITouchPanel.h"
#include "game/ui/hud/UITriggerTextEffect.h"

void registerHudComponents()
{
    // The compiler does not compare the string with the class, so a misspelt name still builds.
    registerComponent<UIPlayScene>("UIPlayScene");
    registerComponent<UIPlayTop>("UIPlayTop");
    registerComponent<UIPlayInfo>("UIPlayInfo");
    registerComponent<UIPlayBottom>("UIPlayBottom");
    // The base class has its own entry beside UIPlayFishingButton, as UIPlayScene holds a plain
    // UITouchPanel for moving.
    registerComponent<UITouchPanel>("UITouchPanel");
    registerComponent<UIPlayFishingButton>("UIPlayFishingButton");
    registerComponent<UIPlayCastingPowerGauge>("UIPlayCastingPowerGauge");
    registerComponent<UIWaterDepth>("UIWaterDepth");
    registerComponent<UIMoveGuide>("UIMoveGuide");
    registerComponent<UITitle>("UITitle");
    registerComponent<UITipWordBubble>("UITipWordBubble");
    registerComponent<UINoAdsBubble>("UINoAdsBubble");
    registerComponent<UITriggerTextEffect>("UITriggerTextEffect");
}
