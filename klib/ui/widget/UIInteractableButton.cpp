/*
 * Passes the interactable state on to the Button and recolours the listed graphics to match. The
 * colours to restore are recorded once in `whenCreated`, before any grey is written.
 */
#include "klib/ui/widget/UIInteractableButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "klib/core/Console.h"

namespace KLib {

void UIInteractableButton::describe(Fields& fields)
{
    fields("images", m_images);
    fields("texts", m_texts);
    fields("notInteractableColor", m_notInteractableColor);
}

bool UIInteractableButton::isInteractable() const
{
    return m_button->isInteractable();
}

void UIInteractableButton::setInteractable(bool isInteractable)
{
    m_button->setInteractable(isInteractable);
    // Overwrites colours that other code has set since creation. A button authored as not
    // interactable is not greyed until this runs.
    for (const auto& [graphic, color] : m_oriColors)
        graphic->setColor(isInteractable ? color : m_notInteractableColor);
}

void UIInteractableButton::whenCreated()
{
    m_button = object().get<Button>();
    Console::assertThat(m_button, "Failed UIInteractableButton, not find {0} button", object().name());
    for (const auto& graphics : {m_images, m_texts})
        for (const Ref<Graphic>& graphic : graphics)
            m_oriColors.emplace_back(graphic, graphic->color());
}

} // namespace KLib
