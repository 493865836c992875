#pragma once

#include "game/Prelude.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class Widget;
}
class UIAquariumFishLayoutGroup;

/// The tray of the aquarium's slots. It folds away, and sells one more slot for gold or for an ad.
class UIAquariumSlots : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;
    void initialize() override;
    void refresh() override;

    UIAquariumFishLayoutGroup& aquariumFishLayoutGroup() const { return *m_aquariumFishLayoutGroup; }
    /// What the tray covers when it is unfolded, its fold button included, in screen pixels from the lower left.
    Rect unfoldedScreenRect() const;

private:
    void whenCreated() override;
    void eachFrame() override { fitPanel(); }
    void fitPanel();
    void refreshButton();
    void onShowOrHide();
    void onExpandSlot();

    Ref<Widget> m_panel;
    /// The row of slots, which scrolls within its parent.
    Ref<Widget> m_content;
    Ref<Object> m_objExpand;
    Ref<Object> m_objMax;
    Ref<UIAquariumFishLayoutGroup> m_aquariumFishLayoutGroup;
    Ref<Object> m_rectTriangle;
    bool m_isHide = false;
};
