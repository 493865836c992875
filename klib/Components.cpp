#include "klib/Components.h"

#include "klib/core/pool/ParticlePool.h"
#include "klib/core/scene/UILoading.h"
#include "klib/platform/Components.h"
#include "klib/ui/base/UIScene.h"
#include "klib/ui/selection/UIRadioButton.h"
#include "klib/ui/selection/UITab.h"
#include "klib/ui/selection/UIToggle.h"
#include "klib/ui/window/UIWindow.h"

namespace KLib {

void registerKLibComponents()
{
    registerPlatformComponents();

    registerComponent<DontDestroyObject>("DontDestroyObject");
    registerComponent<ParticlePool>("ParticlePool");
    registerComponent<Loading::UILoading>("UILoading");

    registerComponent<UIPanel>("UIPanel");
    registerComponent<UIScene>("UIScene");
    registerComponent<UIWindow>("UIWindow");

    registerComponent<UIRadioButton>("UIRadioButton");
    registerComponent<UIRadioButtonGroup>("UIRadioButtonGroup");
    registerComponent<UITab>("UITab");
    registerComponent<UITabItem>("UITabItem");
    registerComponent<UIToggle>("UIToggle");
}

} // namespace KLib
