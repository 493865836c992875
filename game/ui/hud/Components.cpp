#include "game/ui/hud/Components.h"

#include "game/ui/carry/UICarryWindow.h"
#include "game/ui/carry/UISellWindow.h"
#include "game/ui/carry/UISendAquariumWindow.h"
#include "game/ui/catch/UISuccessWindow.h"
#include "game/ui/chest/UIChestGainEvent.h"
#include "game/ui/chest/UIPlayChestNotificator.h"
#include "game/ui/hud/Bubbles.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/hud/UITriggerTextEffect.h"
#include "game/ui/radar/UIFishInfoEffect.h"
#include "game/ui/radar/UIPlayRadarButton.h"

void registerHudComponents()
{
    registerComponent<UIPlayScene>("UIPlayScene");
    registerComponent<UIPlayTop>("UIPlayTop");
    registerComponent<UIPlayInfo>("UIPlayInfo");
    registerComponent<UIPlayBottom>("UIPlayBottom");
    registerComponent<UITouchPanel>("UITouchPanel");
    registerComponent<UIPlayFishingButton>("UIPlayFishingButton");
    registerComponent<UIPlayCastingPowerGauge>("UIPlayCastingPowerGauge");
    registerComponent<UIWaterDepth>("UIWaterDepth");
    registerComponent<UIMoveGuide>("UIMoveGuide");
    registerComponent<UITitle>("UITitle");
    registerComponent<UITipWordBubble>("UITipWordBubble");
    registerComponent<UINoAdsBubble>("UINoAdsBubble");
    registerComponent<UITriggerTextEffect>("UITriggerTextEffect");

    registerComponent<UIPlayRadarButton>("UIPlayRadarButton");
    registerComponent<UIFishInfoEffect>("UIFishInfoEffect");
    registerComponent<UIPlayChestNotificator>("UIPlayChestNotificator");
    registerComponent<UIPlayChestNotificatorItem>("UIPlayChestNotificatorItem");
    registerComponent<UIChestGainItem>("UIChestGainItem");

    registerComponent<UIFishLayoutGroup>("UIFishLayoutGroup");
    registerComponent<UIFishLayoutGroupItem>("UIFishLayoutGroupItem");
    registerComponent<UICarryWindow>("UICarryWindow");
    registerComponent<UISellWindow>("UISellWindow");
    registerComponent<UISendAquariumWindow>("UISendAquariumWindow");
    registerComponent<UISuccessWindow>("UISuccessWindow");
}
