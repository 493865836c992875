#pragma once

#include "engine/ui/Widget.h"
#include "klib/core/helper/EngineHelper.h"
#include "klib/ui/base/UIPanel.h"

namespace KLib {

/// Shifts its widget on very tall screens.
class UIIphoneXAnchoredPositionAdjust : public UIPanel {
public:
    void describe(Fields& fields) override { fields("anchoredPositionOffset", m_anchoredPositionOffset); }

    /// Each call adds the offset again.
    void adjust()
    {
        Widget& widget = object().getOrAdd<Widget>();
        if (EngineHelper::isIphoneX())
            widget.setAnchoredPosition(widget.anchoredPosition() + m_anchoredPositionOffset);
    }

private:
    Vec2 m_anchoredPositionOffset{0};
};

} // namespace KLib
