/*
 * Registers the screen-fitting and diagnostic components, each under a text name.
 */
#include "game/shell/display/Components.h"

#include "game/shell/display/Diagnostics.h"
#include "game/shell/display/ScreenFit.h"

void registerDisplayComponents()
{
    // The name is passed apart from the type, so renaming a class does not change the name it is
    // registered under.
    registerComponent<AutoReferenceResolutionMatch>("AutoReferenceResolutionMatch");
    registerComponent<CanvasMatchWidthOrHeight>("CanvasMatchWidthOrHeight");
    registerComponent<SafeAreaApplyer>("SafeAreaApplyer");
    registerComponent<FrameRate>("FrameRate");
    registerComponent<FPSDisplay>("FPSDisplay");
    registerComponent<CustomImageEffect>("CustomImageEffect");
    registerComponent<DisplayDummy>("DisplayDummy");
    registerComponent<TestCompression>("TestCompression");
}
