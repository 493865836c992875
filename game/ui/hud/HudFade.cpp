#include "game/ui/hud/HudFade.h"

#include "game/shell/helpers/TweenHelper.h"

void switchHudPart(Object& group, bool active, bool isFade, float fadeTime, std::function<void(bool)> show)
{
    if (active || !isFade)
        show(active);
    if (isFade && active)
        TweenHelper::fadeCanvasGroup(Ref(group), 0, 1, fadeTime, true);
    else if (isFade)
        TweenHelper::fadeCanvasGroup(Ref(group), 1, 0, fadeTime, true, Ease::Linear, {}, [show] { show(false); });
}
