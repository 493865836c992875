#include "klib/ui/base/UIPanel.h"

#include "klib/core/motion/CoroutineHelper.h"

namespace KLib {

void UIPanel::setFadeInOutActive(bool isActive, float currentAlpha, float fadeInOutSpeed,
                                 std::function<void(double, bool)> callback)
{
    CoroutineHelper::stopCoroutine(this, m_coFadeInOutActive);
    if (isActive)
        object().setActive(true);

    const auto report = [this, isActive, callback](double alpha, bool isEnd) {
        if (isEnd)
            m_coFadeInOutActive = {};
        invokeIfSet(callback, alpha, isEnd);
        if (isEnd && !isActive)
            object().setActive(false);
    };
    m_coFadeInOutActive =
        startRoutine(isActive ? CoroutineHelper::coValueUp(currentAlpha, 1, fadeInOutSpeed, report)
                              : CoroutineHelper::coValueDown(currentAlpha, 0, fadeInOutSpeed, report));
}

} // namespace KLib
