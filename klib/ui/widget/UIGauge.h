#pragma once

#include "klib/core/Prelude.h"

namespace engine {
class Image;
}

namespace KLib {

/// Sets or animates the fill amount of the Image on its object.
class UIGauge : public Component {
public:
    /// `aniV` is in whole gauges a scaled second.
    void setFillAmount(float value, bool isAni = false, float aniV = 1);
    float getFillAmount() const;
    /// Stops the animation where it stands.
    void stopCoroutine() { m_coroutine.stop(); }

private:
    void whenCreated() override;

    Ref<Image> m_image;
    RoutineHandle m_coroutine;
};

} // namespace KLib
