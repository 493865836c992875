#pragma once

#include "klib/ui/window/UIWindow.h"

namespace engine {
class Label;
}

namespace KLib {

/// A message with one centred OK button, or with OK and Cancel. Any of its parts may be absent. Its buttons call the
/// handlers "onOk" and "onCancel".
class UIMessageBox : public UIWindow {
public:
    enum class eType { OkCenter, OkCancel };

    void describe(Fields& fields) override;
    /// Needs a UIMessageBoxCreateData.
    void initialize(const std::shared_ptr<UIWindowCreateData>& createData) override;

    eType type() const { return m_type; }
    void setType(eType type);
    void setTitle(std::string title);
    void setBody(std::string body);
    void setStretchBg();
    virtual void setOk(std::string str);
    virtual void setCancel(std::string str);

    // The callback runs once the box has closed.
    virtual void onOk() { UIWindow::onClose(m_okCallback); }
    virtual void onCancel() { UIWindow::onClose(m_cancelCallback); }

private:
    Ref<Object> m_bg, m_okCenter, m_ok, m_cancel;
    Ref<Label> m_title, m_body;
    Action m_okCallback, m_cancelCallback;
    eType m_type = eType::OkCenter;
};

class UIMessageBoxCreateData : public UIWindowCreateData {
public:
    std::string title, body;
    Action okCallback, cancelCallback;
    UIMessageBox::eType type = UIMessageBox::eType::OkCenter;
};

} // namespace KLib
