/*
 * Registers the small widget components, each under a string that renaming its class would leave
 * unchanged.
 */
#include "game/ui/widgets/Components.h"

#include "game/ui/widgets/CommonEffect.h"
#include "game/ui/widgets/SmallWidgets.h"

void registerUiWidgetComponents()
{
    registerComponent<CommonEffect>("CommonEffect");
    registerComponent<UICommonEffect>("UICommonEffect");
    registerComponent<UIClickSoundEffect>("UIClickSoundEffect");
    registerComponent<UIStringTableApplyer>("UIStringTableApplyer");
    registerComponent<UITextSideAttacher>("UITextSideAttacher");
    registerComponent<UIWorldPositionTracker>("UIWorldPositionTracker");
}
