#pragma once

#include "engine/scene/Template.h"
#include "klib/core/object/Singleton.h"
#include "klib/ui/window/UIWindow.h"

namespace engine {
class Canvas;
}

namespace KLib {

class UIWindowQueue;

/// Opens windows from templates and keeps them on a navigation stack, hiding and showing them as it changes. A window
/// is named after its template's file. Each scene points the manager at its canvas, and disposes it before it goes.
class UIManagerBase : public DisposableBehaviour {
public:
    virtual void initialize(std::string_view rootCanvasTag);
    /// Message boxes then open on the second canvas.
    virtual void initialize(std::string_view rootCanvasTag, std::string_view messageBoxCanvasTag);
    /// Closes every window and destroys the remembered ones; the manager stays usable.
    void Dispose(bool disposing = true) override;

    Ref<Canvas> getCanvas() const { return m_canvas; }
    static Ref<Canvas> getCanvas(std::string_view tag);

    /// A window that is open already is given back as it is, and must then be closed once more. When the window
    /// cannot be made, that is logged, the stack stays as it was and the answer is null.
    template <class W = UIWindow>
    Ref<W> openWindow(const std::string& resPath, std::shared_ptr<UIWindowCreateData> createData = nullptr)
    {
        const WindowTest isWanted = [](UIWindow* window) { return dynamic_cast<W*>(window) != nullptr; };
        return open(resPath, std::move(createData), isWanted).template as<W>();
    }

    /// An empty name closes the top window. `lastCallback` runs last, once the window below is showing.
    void closeLastWindow(std::string windowName = {}, Action lastCallback = {});
    void closeAllWindow();
    void destroyAllAlwaysOnMemoryWindow();

    /// Null when no such window is open or it is not a W.
    template <class W = UIWindow>
    Ref<W> getWindow(std::string_view windowName) const
    {
        return findWindow(windowName).template as<W>();
    }

    template <class W = UIWindow>
    Ref<W> getLastWindow() const
    {
        return m_navigation.empty() ? nullptr : getWindow<W>(m_navigation.back());
    }

    bool existWindow(std::string_view windowName) const { return findWindow(windowName) != nullptr; }
    /// Hidden ones count.
    int windowCount() const;
    /// The names on the navigation stack, from the bottom to the top.
    const std::vector<std::string>& navigation() const { return m_navigation; }

    void setActiveWindow(std::string_view windowName, bool active);
    void refreshWindow(std::string_view windowName);

    template <class Queue>
    void createWindowQueue()
    {
        setWindowQueue(std::make_shared<Queue>());
    }

    /// Does nothing without a queue.
    void enqueueWindow(int resourceId, std::shared_ptr<UIWindowCreateData> createData);

private:
    using WindowTest = bool (*)(UIWindow*);

    Ref<UIWindow> open(const std::string& resPath, std::shared_ptr<UIWindowCreateData> createData, WindowTest isWanted);
    Ref<UIWindow> instantiateWindow(const std::string& resPath, const std::string& windowName,
                                    const UIWindowCreateData& createData, WindowTest isWanted);
    Template loadObject(const std::string& resPath);
    std::string parseWindowName(const std::string& resPath, bool forceInstantiate) const;
    Ref<Object> getParent(bool isMessageBox) const;
    Ref<UIWindow> findWindow(std::string_view windowName) const;
    void setWindowQueue(std::shared_ptr<UIWindowQueue> queue);

    void pushNavigation(const std::string& windowName, bool lastWindowDeactive);
    void popNavigation(std::string windowName);
    void removeLatestEntry(const std::string& windowName);
    bool isEmptyNavigation(const std::string& windowName) const;
    void showTopWindow();
    void forgetWindow(const std::string& windowName);
    void forgetDestroyedWindows();

    OrderedMap<std::string, Template> m_res;
    OrderedMap<std::string, Ref<UIWindow>> m_windows;
    std::vector<std::string> m_navigation;
    OrderedMap<std::string, Ref<UIWindow>> m_alwaysOnMemoryWindows;
    std::shared_ptr<UIWindowQueue> m_windowQueue;
    Ref<Canvas> m_canvas;
    Ref<Canvas> m_messageBoxCanvas;
};

template <class T>
class UIManager : public MonoSingleton<T, UIManagerBase> {
};

} // namespace KLib
