#include "game/ui/tutorial/Components.h"

#include "game/ui/tutorial/BoatTutorials.h"
#include "game/ui/tutorial/TouchTutorials.h"

void registerTutorialComponents()
{
    registerComponent<TapTutorial>("TapTutorial");
    registerComponent<FocusTapTutorial>("FocusTapTutorial");
    registerComponent<ClickTutorial>("ClickTutorial");
    registerComponent<ReelingTutorial>("ReelingTutorial");
    registerComponent<MoveTutorial>("MoveTutorial");
    registerComponent<ObserveFishTutorial>("ObserveFishTutorial");
}
