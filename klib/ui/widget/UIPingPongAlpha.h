#pragma once

#include "engine/ui/Graphic.h"
#include "klib/core/motion/CoroutineHelper.h"

namespace KLib {

/// Fades a graphic out and in again, for ever.
class UIPingPongAlpha : public Component {
public:
    void describe(Fields& fields) override
    {
        fields("pingPongTime", m_pingPongTime);
        fields("graphic", m_graphic);
    }

    void pingPongAlpha()
    {
        stopAllRoutines();
        CoroutineHelper::pingPongAlpha(*this, m_pingPongTime, [this, color = m_graphic->color()](float alpha, bool) {
            m_graphic->setColor(color.withAlpha(alpha));
        });
    }

private:
    // Hiding the object ends the routine, so it begins anew each time that the object is shown.
    void whenEnabled() override { pingPongAlpha(); }

    /// Each way.
    float m_pingPongTime = 1;
    Ref<Graphic> m_graphic;
};

} // namespace KLib
