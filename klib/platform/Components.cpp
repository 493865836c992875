/*
 * Registers the platform layer's components under fixed names, after those of the services'
 * sheets.
 */
#include "klib/platform/Components.h"

#include "klib/core/platform/AndroidVersionChecker.h"
#include "klib/platform/ads/ADXUnits.h"
#include "klib/platform/crossapp/CrossAppPanel.h"
#include "services/local/Sheets.h"

namespace KLib {

void registerPlatformComponents()
{
    services::registerSheetComponents();
    // The name is given apart from the type, so renaming a class leaves it as it was. Namespaces
    // are not part of it: CrossApp::CanvasUI::UIPortraitController is plain
    // "UIPortraitController".
    registerComponent<AndroidVersionChecker>("AndroidVersionChecker");
    registerComponent<ADXInterstitial>("ADXInterstitial");
    registerComponent<ADXRewarded>("ADXRewarded");
    registerComponent<CrossApp::CrossAppManager>("CrossAppManager");
    registerComponent<CrossApp::UINormalData>("UINormalData");
    registerComponent<CrossApp::CanvasUI::UILandScapeController>("UILandScapeController");
    registerComponent<CrossApp::CanvasUI::UIPortraitController>("UIPortraitController");
    registerComponent<CrossApp::Edit>("Edit");
}

} // namespace KLib
