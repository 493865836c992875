#pragma once

#include "game/ui/window/UIGameWindow.h"

/// While it is open the aquarium is in its decoration mode. It lets touches through to the decorations. An aquarium
/// without a decoration gets the hint that says where decorations come from.
class UIAquariumDecoWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    using UIGameWindow::onClose;
    void onClose() override;

private:
    void whenCreated() override;

    Ref<Object> m_objHint, m_objEmptyHint;
};

/// Explains the aquarium. All of it is in the template.
class UIAquariumTipWindow : public UIGameWindow {};
