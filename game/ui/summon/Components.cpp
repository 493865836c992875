/*
 * Ties the summon components to the names they are registered under, from the windows and the
 * nested lists to the items inside them.
 */
#include "game/ui/summon/Components.h"

#include "game/ui/summon/UIObserveMapWindow.h"
#include "game/ui/summon/UIObserveSummonWindow.h"
#include "game/ui/summon/UISummonLayoutGroup.h"
#include "game/ui/summon/UISummonMini.h"

void registerSummonComponents()
{
    // ObservePath is declared in the header of UIObserveMapWindow, which instantiates it from the
    // path resource of a ground.
    registerComponent<ObservePath>("ObservePath");
    registerComponent<UIObserveMapWindow>("UIObserveMapWindow");
    registerComponent<UIObserveSummonWindow>("UIObserveSummonWindow");
    registerComponent<UISummonMapLayoutGroup>("UISummonMapLayoutGroup");
    registerComponent<UISummonMapLayoutGroupItem>("UISummonMapLayoutGroupItem");
    registerComponent<UISummonLayoutGroup>("UISummonLayoutGroup");
    registerComponent<UISummonLayoutGroupItem>("UISummonLayoutGroupItem");
    registerComponent<UISummonMini>("UISummonMini");
    registerComponent<UISummonMiniLayoutGroupItem>("UISummonMiniLayoutGroupItem");
}
