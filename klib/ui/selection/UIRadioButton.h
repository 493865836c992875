#pragma once

#include "engine/graphics/Sprite.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace KLib {

class UIRadioButtonGroup;

/// One look of a radio button.
struct UIRadioButtonSetting {
    void describe(Fields& fields);

    Sprite sprite;
    Color spriteColor, textColor;
};

/// One button of a UIRadioButtonGroup, on an object with an Image. Its Button calls the handler "onClick".
class UIRadioButton : public UIPanel {
public:
    enum class eStatus { On, Off };

    void describe(Fields& fields) override;

    using UIPanel::initialize;
    void initialize(Ref<UIRadioButtonGroup> parent, int id);
    virtual void select();
    void onClick();
    void setStatus(eStatus status, const UIRadioButtonSetting& setting);

    /// Its position in the group.
    int id() const { return m_id; }

private:
    int m_id = 0;
    Ref<UIRadioButtonGroup> m_parent;
    Ref<Image> m_image;
    Ref<Label> m_text;
    eStatus m_status = eStatus::Off;
};

/// Paints one of the buttons below it with the "on" look and the others with the "off" look.
class UIRadioButtonGroup : public UIPanel {
public:
    void describe(Fields& fields) override;

    /// Collects the buttons and selects the first.
    void initialize() override;
    virtual void selectFirst() { select(0); }
    /// An unknown id leaves every button off.
    void select(int id);

    /// The first button that is a T for which `matches(button)` holds.
    template <class T = UIRadioButton>
    Ref<T> findButton(auto&& matches) const
    {
        for (const Ref<UIRadioButton>& button : m_buttons)
            if (const Ref<T> typed = button.as<T>(); typed && matches(*typed))
                return typed;
        return nullptr;
    }

private:
    UIRadioButtonSetting m_on, m_off;
    std::vector<Ref<UIRadioButton>> m_buttons;
};

} // namespace KLib
