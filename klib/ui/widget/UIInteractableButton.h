#pragma once

#include "klib/core/Prelude.h"

namespace engine {
class Button;
class Graphic;
} // namespace engine

namespace KLib {

/// Greys chosen images and texts out while the Button on its object is not interactable.
class UIInteractableButton : public Component {
public:
    void describe(Fields& fields) override;

    Ref<Button> button() const { return m_button; }
    bool isInteractable() const;
    /// Switching on restores the colours that they had when this component was created.
    void setInteractable(bool isInteractable);

private:
    void whenCreated() override;

    std::vector<Ref<Graphic>> m_images, m_texts;
    Color m_notInteractableColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<std::pair<Ref<Graphic>, Color>> m_oriColors;
    Ref<Button> m_button;
};

} // namespace KLib
