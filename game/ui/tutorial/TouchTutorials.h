#pragma once

#include "game/ui/tutorial/Tutorial.h"

namespace engine {
class Button;
class Canvas;
} // namespace engine

class UIWindowBlock;

/// Says something, and ends at a touch anywhere or the back key.
class TapTutorial : public Tutorial {
public:
    void describe(Fields& fields) override;
    void initialize(const TutorialCreateData& createData) override;
    void begin() override { startRoutine(coListen()); }
    void onClick();

private:
    void whenCreated() override;
    Routine coListen();

    Event m_tapEvent;
    Ref<UIWindowBlock> m_block;
    bool m_isDoneTapDelay = false;
};

/// A tap step with the ring around the control that it speaks of.
class FocusTapTutorial : public TapTutorial {
public:
    void begin() override;
};

/// Lifts one real button over the overlay, and ends when that is clicked.
class ClickTutorial : public Tutorial {
public:
    void describe(Fields& fields) override;
    void initialize(const TutorialCreateData& createData) override;
    void begin() override { startRoutine(coAwaitClick()); }
    void Dispose(bool disposing = true) override;
    void onClick();

private:
    void whenDestroyed() override { lower(); }
    void setOpenSkipWindow(bool open) override;
    Routine coAwaitClick();
    bool isClickable() const;
    void lift();
    void lower();

    Ref<Button> m_button;
    Ref<Canvas> m_buttonCanvas;
    /// Optional: covers the lifted button until the ring has closed in on it.
    Ref<Object> m_objBlock;
};

/// Holds the first cast to show how to reel in.
class ReelingTutorial : public Tutorial {
public:
    void describe(Fields& fields) override;
    void initialize(const TutorialCreateData& createData) override;
    void begin() override { startRoutine(coTimeOut()); }
    void onClick();

private:
    void whenCreated() override;
    Routine coTimeOut();

    Ref<Button> m_btnOk;
    /// The animated figure.
    Ref<Object> m_objSpine;
};
