#include "game/ui/hud/HudFade.h"

#include "engine/ui/Canvas.h"
#include "game/shell/helpers/TweenHelper.h"

void switchHudPart(Object& group, bool active, bool isFade, float fadeTime, std::function<void(bool)> show)
{
    // A button on its way out would open its window over the cast that it makes way for.
    group.getOrAdd<CanvasGroup>().setBlocksTouches(active || !isFade);
    if (active || !isFade)
        show(active);
    if (isFade && active)
        TweenHelper::fadeCanvasGroup(Ref(group), 0, 1, fadeTime, true);
    else if (isFade)
        TweenHelper::fadeCanvasGroup(Ref(group), 1, 0, fadeTime, true, Ease::Linear, {}, [show] { show(false); });
}
