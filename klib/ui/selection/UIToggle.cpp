/*
 * Switches between two authored looks, each an optional image and text with its colours. A click
 * flips the state through the virtual `toggle` and then emits both signals, while `setToggle`
 * called from code emits nothing.
 */
#include "klib/ui/selection/UIToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace KLib {

namespace {

void show(const Ref<Graphic>& graphic, bool active, Color color)
{
    if (!graphic)
        return;
    graphic->object().setActive(active);
    if (active)
        graphic->setColor(color);
}

} // namespace

void UIToggle::Status::describe(Fields& fields)
{
    fields("image", m_image);
    fields("text", m_text);
    fields("imageColor", m_imageColor);
    fields("textColor", m_textColor);
}

void UIToggle::Status::setActive(bool active) const
{
    show(m_image, active, m_imageColor);
    show(m_text, active, m_textColor);
}

void UIToggle::describe(Fields& fields)
{
    fields("on", m_on);
    fields("off", m_off);
    fields("onClick2", onClick2);
}

void UIToggle::setToggle(bool on)
{
    // An unchanged state is applied again, not skipped: the first call with false must still hide
    // the on look.
    m_isOn = on;
    // Off before on, as the two looks may share an object.
    (on ? m_off : m_on).setActive(false);
    (on ? m_on : m_off).setActive(true);
}

void UIToggle::whenPointerClicked(const Touch&)
{
    toggle();
    onClick1.emit(m_isOn);
    onClick2.emit();
}

} // namespace KLib
