#pragma once

#include "klib/core/object/DisposableBehaviour.h"

namespace KLib {

/// A piece of UI that is not a window.
class UIPanel : public DisposableBehaviour {
public:
    virtual void initialize() {}
    virtual void refresh() {}

    /// Activates the panel and ramps from `currentAlpha` up to 1, or ramps down to 0 and then deactivates it. The
    /// panel applies no alpha itself: the callback does.
    void setFadeInOutActive(bool isActive, float currentAlpha, float fadeInOutSpeed,
                            std::function<void(double alpha, bool isEnd)> callback);

private:
    RoutineHandle m_coFadeInOutActive;
};

} // namespace KLib
