#pragma once

#include "game/Prelude.h"
#include "klib/ui/base/UIPanel.h"

/// A part of the HUD that the fishing states poll: pressed and released are each true for one update, held in between.
class UITouchPanel : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;

    bool isPointerDown() const { return m_isPointerDown; }
    bool isPointerUp() const { return m_isPointerUp; }
    bool isPointerDowned() const { return m_isPointerDowned; }

    void onPointerDown();
    void onPointerUp();
    void reset();

private:
    Routine coPointerDown();
    Routine coPointerUp();

    bool m_isPointerDown = false;
    bool m_isPointerUp = false;
    bool m_isPointerDowned = false;
};

/// The big button: hold and release to cast, then hold to reel in.
class UIPlayFishingButton : public UITouchPanel {
public:
    enum class Mode { None, Casting, Reeling };

    void describe(Fields& fields) override;
    void initialize() override;

    void setMode(Mode mode);
    /// It stays hidden until the tutorial has introduced it.
    void setActive(bool active);
    void setActiveEffect(bool active) { m_objEffect->setActive(active); }

private:
    void whenCreated() override { Console::assertThat(m_btnCasting && m_btnReeling && m_objEffect); }

    Ref<Object> m_btnCasting;
    Ref<Object> m_btnReeling;
    Ref<Object> m_objEffect;
};
