#include "klib/ui/selection/UIRadioButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "klib/core/helper/EngineHelper.h"

namespace KLib {

void UIRadioButtonSetting::describe(Fields& fields)
{
    fields("sprite", sprite);
    fields("spriteColor", spriteColor);
    fields("textColor", textColor);
}

void UIRadioButton::describe(Fields& fields)
{
    fields.handler("onClick", [this] { onClick(); });
}

void UIRadioButton::initialize(Ref<UIRadioButtonGroup> parent, int id)
{
    Console::assertThat(parent, "parent is null");
    Console::assertThat(id >= 0, "invalid id {0}", id);
    m_id = id;
    m_parent = std::move(parent);
    m_image = object().get<Image>();
    const std::vector<Ref<Label>> labels = EngineHelper::getActiveInChildren<Label>(object());
    m_text = labels.empty() ? nullptr : labels.front();
    Console::assertThat(m_image, "image is null");
}

void UIRadioButton::select()
{
    m_parent->select(m_id);
}

void UIRadioButton::onClick()
{
    if (m_status == eStatus::Off)
        select();
}

void UIRadioButton::setStatus(eStatus status, const UIRadioButtonSetting& setting)
{
    m_status = status;
    if (m_image) {
        m_image->setSprite(setting.sprite);
        m_image->setColor(setting.spriteColor);
    }
    if (m_text)
        m_text->setColor(setting.textColor);
}

void UIRadioButtonGroup::describe(Fields& fields)
{
    fields("on", m_on);
    fields("off", m_off);
}

void UIRadioButtonGroup::initialize()
{
    m_buttons = EngineHelper::getActiveInChildren<UIRadioButton>(object());
    for (int id = 0; id < std::ssize(m_buttons); ++id)
        m_buttons[id]->initialize(this, id);
    selectFirst();
}

void UIRadioButtonGroup::select(int id)
{
    for (const Ref<UIRadioButton>& button : m_buttons) {
        if (!button)
            continue;
        if (button->id() == id)
            button->setStatus(UIRadioButton::eStatus::On, m_on);
        else
            button->setStatus(UIRadioButton::eStatus::Off, m_off);
    }
}

} // namespace KLib
