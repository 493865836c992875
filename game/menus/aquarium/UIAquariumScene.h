#pragma once

#include "game/menus/aquarium/UIAquariumSafe.h"
#include "game/menus/aquarium/UIAquariumSlots.h"
#include "klib/ui/base/UIScene.h"

namespace engine {
class Canvas;
class Widget;
} // namespace engine
class UIAreaTitle;

/// The aquarium's controls: the safe, the slots and the buttons that lead elsewhere.
class UIAquariumPanel : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;
    void initialize() override;

    UIAquariumSafe& uiAquariumSafe() const { return *m_uiAquariumSafe; }
    UIAquariumSlots& uiAquariumSlots() const { return *m_uiAquariumSlots; }
    /// What the controls along the top edge cover, each in screen pixels from the lower left.
    std::vector<Rect> topScreenRects() const;

private:
    void whenCreated() override { Console::assertThat(m_screenShotLogo && m_uiAquariumSafe && m_uiAquariumSlots); }
    void onOpenShare();
    Routine coScreenShot();

    Ref<Object> m_screenShotLogo;
    Ref<UIAquariumSafe> m_uiAquariumSafe;
    Ref<UIAquariumSlots> m_uiAquariumSlots;
    std::vector<Ref<Widget>> m_topControls;
    bool m_isCapturing = false;
};

/// The HUD over the aquarium.
class UIAquariumScene : public KLib::UIScene {
public:
    /// Null outside the aquarium scene.
    static Ref<UIAquariumScene> current();

    void describe(Fields& fields) override;
    void initialize() override;

    /// The whole HUD, which makes way for windows and for the screenshot.
    void setActiveMainPanel(bool active, bool isFade);

    UIAquariumPanel& uiAquariumPanel() const { return *m_uiAquariumPanel; }
    UIAquariumSafe& uiAquariumSafe() const { return m_uiAquariumPanel->uiAquariumSafe(); }
    UIAquariumSlots& uiAquariumSlots() const { return m_uiAquariumPanel->uiAquariumSlots(); }
    Canvas& mainCanvas() const { return *m_mainCanvas; }

private:
    void whenCreated() override { Console::assertThat(m_mainCanvas && m_uiAreaTitle && m_uiAquariumPanel); }

    Ref<Canvas> m_mainCanvas;
    Ref<UIAreaTitle> m_uiAreaTitle;
    Ref<UIAquariumPanel> m_uiAquariumPanel;
};
