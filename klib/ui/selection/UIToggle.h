#pragma once

#include "engine/ui/Touch.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class Image;
}

namespace KLib {

/// A two-state switch that shows one of two looks. The looks stay as authored until it is first set or clicked.
class UIToggle : public UIPanel, public PointerHandler {
public:
    void describe(Fields& fields) override;

    bool isOn() const { return m_isOn; }
    virtual void toggle() { setToggle(!m_isOn); }
    virtual void setToggle(bool on);

    /// After a click: first with the new state, then without. A template can bind the second.
    Signal<bool> onClick1;
    Event onClick2;

protected:
    void whenPointerClicked(const Touch&) override;

private:
    struct Status {
        void describe(Fields& fields);
        void setActive(bool active) const;

        Ref<Image> m_image;
        Ref<Label> m_text;
        Color m_imageColor, m_textColor;
    };

    Status m_on, m_off;
    bool m_isOn = false;
};

} // namespace KLib
