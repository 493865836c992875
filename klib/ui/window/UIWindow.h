#pragma once

#include "klib/ui/window/UIWindowEvent.h"

namespace KLib {

class UIWindowCreateData;

/// A window, opened and closed by the UIManager. Templates can call its handler "onClose".
class UIWindow : public UIWindowEvent {
public:
    using CloseCallback = std::function<void(std::string windowName, Action callback)>;

    void describe(Fields& fields) override;

    /// Runs at every opening, also of a remembered window. An override calls the base first.
    virtual void initialize(const std::shared_ptr<UIWindowCreateData>& createData);
    virtual void refresh() {}
    virtual void back() {}
    /// The manager's hide and show. During a delayed close, the window closes at once instead.
    virtual void setActive(bool active);
    void setActiveBlock(bool active);

    // A subclass that overrides one of these keeps the others in sight with `using UIWindow::onClose`.

    /// Asks the manager to close the window after `delay` scaled seconds; `lastCallback` runs when it is gone.
    virtual void onClose(Action lastCallback, float delay = 0);
    virtual void onClose() { onClose(nullptr, 0); }
    virtual void onClose(float delay) { onClose(nullptr, delay); }

    /// The manager's last step in closing: destroys the window, or hides a remembered one. An override calls the base
    /// last, as every Ref into a destroyed window is null.
    void Dispose(bool disposing = true) override;

protected:
    /// Runs last in this class's `initialize`.
    virtual void open() {}

private:
    Routine coDelayClose(Action lastCallback, float delay);

    Ref<Object> m_block;
    CloseCallback m_closeLastCallback;
    Action m_disposeCallback;
    RoutineHandle m_coDelayClose;
    bool m_isAlwaysActive = false;
    bool m_isAlwaysOnMemory = false;
};

/// The options of one request to open a window. Each window's own options derive from it.
class UIWindowCreateData {
public:
    virtual ~UIWindowCreateData() = default;

    /// These options as a window's own; throws when it was opened with others.
    template <class Data>
    Data& as()
    {
        return dynamic_cast<Data&>(*this);
    }

    /// Hide the top window while this one is open.
    bool lastWindowDeactive = true;
    /// Make a new copy, with a numbered name, even when the window is open.
    bool forceInstantiate = false;
    /// In place of the canvas.
    Ref<Object> customParent;
    /// Ignore the manager's hide and show.
    bool isAlwaysActive = false;
    /// Written by the manager.
    UIWindow::CloseCallback closeLastCallback;
    Action disposeCallback;
    /// Go under the message-box canvas, if there is one.
    bool isMessageBox = false;
    /// Stay, hidden, when closed, to be used again.
    bool isAlwaysOnMemory = false;
};

} // namespace KLib
