/*
 * Registers the framework's component types, each under a string name, so that templates can ask
 * for them. One call covers the whole set: the platform's components first, through their own
 * function, then the core, window, selection, list and slot, and widget groups. No state is held
 * here; the effect lies in what registerComponent records.
 */
#include "klib/Components.h"

#include "klib/core/camera/AutoOrthographicSizeMatch.h"
#include "klib/core/pool/ParticlePool.h"
#include "klib/core/scene/UILoading.h"
#include "klib/platform/Components.h"
#include "klib/ui/base/UIScene.h"
#include "klib/ui/list/UIPage.h"
#include "klib/ui/list/UIScrollView.h"
#include "klib/ui/selection/UIRadioButton.h"
#include "klib/ui/selection/UITab.h"
#include "klib/ui/selection/UIToggle.h"
#include "klib/ui/slot/UISlotSelector.h"
#include "klib/ui/widget/UIGauge.h"
#include "klib/ui/widget/UIInteractableButton.h"
#include "klib/ui/widget/UIIphoneXAnchoredPositionAdjust.h"
#include "klib/ui/widget/UIMoveTransform.h"
#include "klib/ui/widget/UIPingPongAlpha.h"
#include "klib/ui/widget/UIShaker.h"
#include "klib/ui/widget/UITimer.h"
#include "klib/ui/widget/UITransformObject.h"
#include "klib/ui/window/UIMessageBox.h"

namespace KLib {

void registerKLibComponents()
{
    registerPlatformComponents();

    registerComponent<AutoOrthographicSizeMatch>("AutoOrthographicSizeMatch");
    // No include above carries this type's name. It arrives through one of the other headers, as
    // UIPanel and UIWindow do, so dropping an include that looks idle can break a line here.
    registerComponent<DontDestroyObject>("DontDestroyObject");
    registerComponent<ParticlePool>("ParticlePool");
    // The name leaves out the Loading namespace: the string is written by hand, not derived from
    // the C++ type.
    registerComponent<Loading::UILoading>("UILoading");

    registerComponent<UIPanel>("UIPanel");
    registerComponent<UIScene>("UIScene");
    registerComponent<UIWindow>("UIWindow");
    registerComponent<UIMessageBox>("UIMessageBox");

    registerComponent<UIRadioButton>("UIRadioButton");
    registerComponent<UIRadioButtonGroup>("UIRadioButtonGroup");
    registerComponent<UITab>("UITab");
    registerComponent<UITabItem>("UITabItem");
    registerComponent<UIToggle>("UIToggle");

    // UIPage is a class template; the empty brackets take its default arguments, and just that
    // instance gets the name.
    registerComponent<UIPage<>>("UIPage");
    registerComponent<UIScrollItem>("UIScrollItem");
    registerComponent<UIScrollView>("UIScrollView");
    registerComponent<UISlotSelector>("UISlotSelector");
    registerComponent<UISlotSelectorNode>("UISlotSelectorNode");
    registerComponent<UISlotSelectorNodeItem>("UISlotSelectorNodeItem");
    registerComponent<UISlotSelectorSample>("UISlotSelectorSample");

    registerComponent<UIGauge>("UIGauge");
    registerComponent<UIInteractableButton>("UIInteractableButton");
    registerComponent<UIIphoneXAnchoredPositionAdjust>("UIIphoneXAnchoredPositionAdjust");
    registerComponent<UIMoveTransform>("UIMoveTransform");
    registerComponent<UIPingPongAlpha>("UIPingPongAlpha");
    registerComponent<UIShaker>("UIShaker");
    registerComponent<UITimer>("UITimer");
    registerComponent<UITransformObject>("UITransformObject");
}

} // namespace KLib
