/*
 * Starts tweens on UI components through one shared template. Each public function picks the
 * setter to animate and packs its options into a Timing; restartTween does the rest. The overloads
 * that take an object first find the component on it, then call their counterpart.
 */
#include "game/shell/helpers/TweenHelper.h"

#include "engine/scene/Tween.h"

namespace {

// Bundles what all these tweens have in common. The delay is last and defaults to 0, so the moves
// and the colour fade can leave it out.
struct Timing {
    float duration;
    bool isUnscaledTime;
    Ease ease;
    Action startCallback;
    Action endCallback;
    float delay = 0;
};

// Works for any component and value type, as long as the setter is a member function that takes
// the value. A missing target ends the call before anything changes, and then neither callback
// comes.
template <class Target, class Value, class Setter>
void restartTween(const Ref<Target>& target, Setter setter, Value start, Value end, const Timing& timing)
{
    if (!Console::assertThat(target))
        return;
    // Holds copies of the reference and the setter, because the tween calls it long after this
    // function has returned.
    const auto set = [target, setter](Value value) { std::invoke(setter, *target, value); };
    // Comes before the start value is set, or an older tween could go on writing over the new one.
    killTweens(target);
    set(start);
    // The start value is already in place by now, so it also shows during a delay: a fade from 0
    // with a delay of 1 second stays invisible for that second.
    tweenValue(target, start, end, timing.duration, set)
        .ease(timing.ease)
        .unscaled(timing.isUnscaledTime)
        .delay(timing.delay)
        .onStart(timing.startCallback)
        .onComplete(timing.endCallback);
}

} // namespace

void TweenHelper::fadeCanvasGroup(Ref<CanvasGroup> group, float start, float end, float duration, bool isUnscaledTime,
                                  Ease ease, Action startCallback, Action endCallback, float delay)
{
    restartTween(group, &CanvasGroup::setAlpha, start, end,
                 {duration, isUnscaledTime, ease, startCallback, endCallback, delay});
}

void TweenHelper::fadeCanvasGroup(Ref<Object> object, float start, float end, float duration, bool isUnscaledTime,
                                  Ease ease, Action startCallback, Action endCallback, float delay)
{
    // The object is checked here because the next line follows the reference, before restartTween
    // makes its own check.
    if (Console::assertThat(object))
        fadeCanvasGroup(object->getOrAdd<CanvasGroup>(), start, end, duration, isUnscaledTime, ease, startCallback,
                        endCallback, delay);
}

void TweenHelper::fillAmount(Ref<Image> image, float start, float end, float duration, bool isUnscaledTime, Ease ease,
                             Action startCallback, Action endCallback, float delay)
{
    restartTween(image, &Image::setFillAmount, start, end,
                 {duration, isUnscaledTime, ease, startCallback, endCallback, delay});
}

void TweenHelper::moveRectTransform(Ref<Widget> rect, Vec2 start, Vec2 end, float duration, bool isUnscaledTime,
                                    Ease ease, Action startCallback, Action endCallback)
{
    restartTween(rect, &Widget::setAnchoredPosition, start, end,
                 {duration, isUnscaledTime, ease, startCallback, endCallback});
}

void TweenHelper::moveRectTransform(Ref<Object> object, Vec2 start, Vec2 end, float duration, bool isUnscaledTime,
                                    Ease ease, Action startCallback, Action endCallback)
{
    // The object must exist, as its widget is looked up straight away.
    moveRectTransform(object->get<Widget>(), start, end, duration, isUnscaledTime, ease, startCallback, endCallback);
}

void TweenHelper::fadeTextColor(Ref<Label> label, Color start, Color end, float duration, bool isUnscaledTime,
                                Ease ease, Action startCallback, Action endCallback)
{
    restartTween(label, &Label::setColor, start, end, {duration, isUnscaledTime, ease, startCallback, endCallback});
}
