#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

/// The UI's tweens in one call. Each stops the tweens that are running on its target, whose callbacks then never
/// come, and sets the start value at once.
class TweenHelper {
public:
    static void fadeCanvasGroup(Ref<CanvasGroup> group, float start, float end, float duration, bool isUnscaledTime,
                                Ease ease = Ease::Linear, Action startCallback = {}, Action endCallback = {},
                                float delay = 0);
    /// Gives the object a canvas group when it has none.
    static void fadeCanvasGroup(Ref<Object> object, float start, float end, float duration, bool isUnscaledTime,
                                Ease ease = Ease::Linear, Action startCallback = {}, Action endCallback = {},
                                float delay = 0);
    static void fillAmount(Ref<Image> image, float start, float end, float duration, bool isUnscaledTime,
                           Ease ease = Ease::Linear, Action startCallback = {}, Action endCallback = {},
                           float delay = 0);
    /// Moves the anchored position.
    static void moveRectTransform(Ref<Widget> rect, Vec2 start, Vec2 end, float duration, bool isUnscaledTime,
                                  Ease ease = Ease::Linear, Action startCallback = {}, Action endCallback = {});
    static void moveRectTransform(Ref<Object> object, Vec2 start, Vec2 end, float duration, bool isUnscaledTime,
                                  Ease ease = Ease::Linear, Action startCallback = {}, Action endCallback = {});
    static void fadeTextColor(Ref<Label> label, Color start, Color end, float duration, bool isUnscaledTime,
                              Ease ease = Ease::Linear, Action startCallback = {}, Action endCallback = {});
};
