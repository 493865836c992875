#include "klib/ui/window/UIManager.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Canvas.h"
#include "klib/core/Console.h"
#include "klib/core/helper/FileHelper.h"
#include "klib/ui/base/CanvasUIHelper.h"
#include "klib/ui/window/UIWindowQueue.h"

namespace KLib {

namespace {

/// A fault in one window's clean-up must not leave the manager's books half done.
void disposeWindow(const Ref<UIWindow>& window)
{
    if (window)
        Console::guarded([&] { window->Dispose(); });
}

} // namespace

void UIManagerBase::initialize(std::string_view rootCanvasTag)
{
    Console::assertThat(!rootCanvasTag.empty(), "rootCanvasTag is null");
    m_canvas = getCanvas(rootCanvasTag);
}

void UIManagerBase::initialize(std::string_view rootCanvasTag, std::string_view messageBoxCanvasTag)
{
    Console::assertThat(!messageBoxCanvasTag.empty(), "messageBoxCanvasTag is null");
    initialize(rootCanvasTag);
    m_messageBoxCanvas = getCanvas(messageBoxCanvasTag);
}

void UIManagerBase::Dispose(bool disposing)
{
    if (!disposing)
        return;
    closeAllWindow();
    destroyAllAlwaysOnMemoryWindow();
    if (m_windowQueue)
        std::exchange(m_windowQueue, nullptr)->Dispose();
}

Ref<Canvas> UIManagerBase::getCanvas(std::string_view tag)
{
    // Every untagged object carries the empty tag.
    if (const Ref<Object> tagged = tag.empty() ? nullptr : Stage::current().findWithTag(tag))
        return tagged->get<Canvas>();
    Console::error("Failed find tag {0}", tag);
    return nullptr;
}

void UIManagerBase::closeLastWindow(std::string windowName, Action lastCallback)
{
    forgetDestroyedWindows();
    if (m_navigation.empty()) {
        Console::warning("Failed removeNavigation(), navigation count is zero");
        return;
    }
    popNavigation(windowName.empty() ? m_navigation.back() : windowName);
    invokeIfSet(lastCallback);
}

void UIManagerBase::closeAllWindow()
{
    const std::vector<Ref<UIWindow>> windows = m_windows.values();
    std::ranges::for_each(windows, disposeWindow);
    // A dispose callback may have opened another window, which would otherwise stay on screen unknown to the manager.
    for (const Ref<UIWindow>& window : m_windows.values())
        if (std::ranges::count(windows, window) == 0)
            disposeWindow(window);

    m_windows.clear();
    m_navigation.clear();
    if (m_windowQueue)
        m_windowQueue->clear();
}

void UIManagerBase::destroyAllAlwaysOnMemoryWindow()
{
    for (const auto& [name, window] : std::exchange(m_alwaysOnMemoryWindows, {}))
        if (window)
            window->object().destroy();
    forgetDestroyedWindows();
}

int UIManagerBase::windowCount() const
{
    return static_cast<int>(std::ranges::count_if(m_windows, [](const auto& entry) { return bool(entry.second); }));
}

void UIManagerBase::setActiveWindow(std::string_view windowName, bool active)
{
    Console::trace("setActiveWindow {0}, active {1}", windowName, active);
    const Ref<UIWindow> window = findWindow(windowName);
    if (Console::assertThat(window, "Failed setActiveWindow(), {0} is null, active {1}", windowName, active))
        window->setActive(active);
}

void UIManagerBase::refreshWindow(std::string_view windowName)
{
    const Ref<UIWindow> window = findWindow(windowName);
    if (Console::assertThat(window, "Failed refreshWindow, {0} is not found", windowName))
        window->refresh();
}

void UIManagerBase::enqueueWindow(int resourceId, std::shared_ptr<UIWindowCreateData> createData)
{
    Console::assertThat(resourceId > 0, "Invalid resourceId {0}", resourceId);
    if (m_windowQueue)
        m_windowQueue->enqueue(resourceId, std::move(createData));
}

Ref<UIWindow> UIManagerBase::open(const std::string& resPath, std::shared_ptr<UIWindowCreateData> createData,
                                  WindowTest isWanted)
{
    if (!createData)
        createData = std::make_shared<UIWindowCreateData>();
    forgetDestroyedWindows();
    const std::string name = parseWindowName(resPath, createData->forceInstantiate);
    pushNavigation(name, createData->lastWindowDeactive);

    Ref<UIWindow> window = findWindow(name);
    if (isWanted(window.get()))
        return window;
    if (const Ref<UIWindow>* remembered = m_alwaysOnMemoryWindows.find(name);
        remembered && createData->isAlwaysOnMemory)
        window = *remembered;
    const bool isReopened = window != nullptr;
    if (!isReopened)
        window = instantiateWindow(resPath, name, *createData, isWanted);

    if (!isWanted(window.get())) {
        if (window)
            Console::error("Failed openWindow, {0} is a window of another class", name);
        removeLatestEntry(name);
        if (createData->lastWindowDeactive)
            showTopWindow();
        return nullptr;
    }

    m_windows[name] = window;
    if (createData->isAlwaysOnMemory)
        m_alwaysOnMemoryWindows[name] = window;
    createData->closeLastCallback = [self = Ref(*this)](std::string windowName, Action lastCallback) {
        self->closeLastWindow(std::move(windowName), std::move(lastCallback));
    };
    // Raised first, so that a window which this one opens as it initialises comes above it.
    if (isReopened)
        window->object().setSiblingIndex(INT32_MAX);
    window->initialize(createData);
    return window;
}

Ref<UIWindow> UIManagerBase::instantiateWindow(const std::string& resPath, const std::string& windowName,
                                               const UIWindowCreateData& createData, WindowTest isWanted)
{
    const Template source = loadObject(resPath);
    if (!source) {
        Console::error("Failed openWindow, {0} is not found", resPath);
        return nullptr;
    }

    const Ref<Object> parent = createData.customParent ? createData.customParent : getParent(createData.isMessageBox);
    const Ref<Object> copy = source.instantiate(parent);
    const Ref<UIWindow> window = copy ? copy->get<UIWindow>() : nullptr;
    if (!isWanted(window.get())) {
        Console::error("Failed openWindow, {0} lacks its window component", resPath);
        if (copy)
            copy->destroy();
        return nullptr;
    }
    copy->setName(windowName);
    CanvasUIHelper::setParent(parent, copy, true);
    return window;
}

Template UIManagerBase::loadObject(const std::string& resPath)
{
    if (const Template* cached = m_res.find(resPath))
        return *cached;
    Template loaded;
    Console::guarded([&] { loaded = Template::load(resPath); });
    if (loaded)
        m_res.add(resPath, loaded);
    else
        Console::error("Failed loadObject(), {0} is not found", resPath);
    return loaded;
}

std::string UIManagerBase::parseWindowName(const std::string& resPath, bool forceInstantiate) const
{
    const std::string fileName = FileHelper::getFileName(resPath);
    if (!forceInstantiate)
        return fileName;
    for (int number = windowCount();; ++number)
        if (std::string name = format("{0}_{1}", fileName, number); !existWindow(name))
            return name;
}

Ref<Object> UIManagerBase::getParent(bool isMessageBox) const
{
    const Ref<Canvas>& canvas = isMessageBox && m_messageBoxCanvas ? m_messageBoxCanvas : m_canvas;
    return canvas ? &canvas->object() : nullptr;
}

Ref<UIWindow> UIManagerBase::findWindow(std::string_view windowName) const
{
    const Ref<UIWindow>* window = m_windows.find(std::string(windowName));
    return window ? *window : nullptr;
}

void UIManagerBase::setWindowQueue(std::shared_ptr<UIWindowQueue> queue)
{
    m_windowQueue = std::move(queue);
    m_windowQueue->initialize(*this);
}

void UIManagerBase::pushNavigation(const std::string& windowName, bool lastWindowDeactive)
{
    Console::trace("----------> pushNavigation {0}", windowName);
    // A top window that is waiting to close does so now and shows the one below it, which must be hidden in its turn.
    for (std::string hidden; lastWindowDeactive && !m_navigation.empty() && m_navigation.back() != hidden;) {
        hidden = m_navigation.back();
        setActiveWindow(hidden, false);
    }
    m_navigation.push_back(windowName);
}

void UIManagerBase::popNavigation(std::string windowName)
{
    removeLatestEntry(windowName);
    Console::trace("<---------- popNavigation {0}", windowName);
    if (!isEmptyNavigation(windowName)) {
        setActiveWindow(windowName, false);
    } else if (const Ref<UIWindow> window = findWindow(windowName)) {
        disposeWindow(window);
        // Its dispose callback may have opened a new window of the same name.
        if (!findWindow(windowName) || findWindow(windowName) == window)
            forgetWindow(windowName);
    } else {
        Console::warning("popWindow is null, {0}", windowName);
    }
    showTopWindow();
}

void UIManagerBase::removeLatestEntry(const std::string& windowName)
{
    if (const auto entry = std::find(m_navigation.rbegin(), m_navigation.rend(), windowName);
        entry != m_navigation.rend())
        m_navigation.erase(std::next(entry).base());
}

bool UIManagerBase::isEmptyNavigation(const std::string& windowName) const
{
    return std::ranges::count(m_navigation, windowName) == 0;
}

void UIManagerBase::showTopWindow()
{
    if (!m_navigation.empty())
        setActiveWindow(std::string(m_navigation.back()), true);
}

void UIManagerBase::forgetWindow(const std::string& windowName)
{
    m_windows.erase(windowName);
    std::erase(m_navigation, windowName);
}

void UIManagerBase::forgetDestroyedWindows()
{
    for (const auto& [name, window] : OrderedMap(m_windows))
        if (!window)
            forgetWindow(name);
}

} // namespace KLib
