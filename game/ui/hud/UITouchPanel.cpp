/*
 * Turns touch events into flags that can be polled. A press raises the pressed and held flags, a
 * release swaps them for the released one, and routines lower the short-lived flags a frame later.
 * UIPlayFishingButton adds the looks for casting and reeling.
 */
#include "game/ui/hud/UITouchPanel.h"

#include "game/ui/tutorial/TutorialSteps.h"

void UITouchPanel::describe(Fields& fields)
{
    fields.handler("onPointerDown", [this] { onPointerDown(); });
    fields.handler("onPointerUp", [this] { onPointerUp(); });
}

void UITouchPanel::onPointerDown()
{
    m_isPointerDown = m_isPointerDowned = true;
    // Keeps a release just before this press from being read together with it.
    m_isPointerUp = false;
    Console::trace("PointerDown : {0}", m_isPointerDown);
    startRoutine(coPointerDown());
}

void UITouchPanel::onPointerUp()
{
    m_isPointerDown = m_isPointerDowned = false;
    m_isPointerUp = true;
    Console::trace("PointerUp : {0}", m_isPointerUp);
    startRoutine(coPointerUp());
}

void UITouchPanel::reset()
{
    m_isPointerDown = m_isPointerUp = m_isPointerDowned = false;
}

Routine UITouchPanel::coPointerDown()
{
    // Lowered without this wait, the flag would be gone before a state could poll it.
    co_await nextFrame();
    m_isPointerDown = false;
    Console::trace("PointerDowned : {0}", m_isPointerDowned);
}

Routine UITouchPanel::coPointerUp()
{
    co_await nextFrame();
    reset();
}

void UIPlayFishingButton::describe(Fields& fields)
{
    UITouchPanel::describe(fields);
    fields("btnCasting", m_btnCasting);
    fields("btnReeling", m_btnReeling);
    fields("objEffect", m_objEffect);
}

void UIPlayFishingButton::initialize()
{
    setMode(Mode::Casting);
    setActive(true);
}

void UIPlayFishingButton::setMode(Mode mode)
{
    // Mode::None matches neither test, so it hides both.
    m_btnCasting->setActive(mode == Mode::Casting);
    m_btnReeling->setActive(mode == Mode::Reeling);
}

void UIPlayFishingButton::setActive(bool active)
{
    object().setActive(active && isTutorialCompleted(eTutorial::FishingStart));
}
