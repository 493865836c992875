#include "klib/ui/window/UIMessageBox.h"

#include "engine/ui/Label.h"
#include "klib/ui/base/CanvasUIHelper.h"

namespace KLib {

namespace {

void showIfPresent(const Ref<Object>& button, bool isShown)
{
    if (button)
        button->setActive(isShown);
}

void setTextIfPresent(const Ref<Label>& label, std::string text)
{
    if (label)
        label->setText(std::move(text));
}

Ref<Label> captionOf(const Ref<Object>& button)
{
    return button ? button->getInChildren<Label>() : nullptr;
}

} // namespace

void UIMessageBox::describe(Fields& fields)
{
    UIWindow::describe(fields);
    fields("bg", m_bg);
    fields("okCenter", m_okCenter);
    fields("ok", m_ok);
    fields("cancel", m_cancel);
    fields("title", m_title);
    fields("body", m_body);
    fields.handler("onOk", [this] { onOk(); });
    fields.handler("onCancel", [this] { onCancel(); });
}

void UIMessageBox::initialize(const std::shared_ptr<UIWindowCreateData>& createData)
{
    UIWindow::initialize(createData);
    const auto& data = createData->as<UIMessageBoxCreateData>();
    m_okCallback = data.okCallback;
    m_cancelCallback = data.cancelCallback;
    setType(data.type);
    setTitle(data.title);
    setBody(data.body);
    setStretchBg();
}

void UIMessageBox::setType(eType type)
{
    m_type = type;
    showIfPresent(m_okCenter, type == eType::OkCenter);
    showIfPresent(m_ok, type == eType::OkCancel);
    showIfPresent(m_cancel, type == eType::OkCancel);
}

void UIMessageBox::setTitle(std::string title)
{
    setTextIfPresent(m_title, std::move(title));
}

void UIMessageBox::setBody(std::string body)
{
    setTextIfPresent(m_body, std::move(body));
}

void UIMessageBox::setStretchBg()
{
    if (m_bg)
        CanvasUIHelper::setFullScreen(m_bg);
}

void UIMessageBox::setOk(std::string str)
{
    setTextIfPresent(captionOf(m_ok), std::move(str));
}

void UIMessageBox::setCancel(std::string str)
{
    setTextIfPresent(captionOf(m_cancel), std::move(str));
}

} // namespace KLib
