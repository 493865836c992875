#include "klib/ui/window/UIWindow.h"

#include "klib/core/Console.h"
#include "klib/core/motion/CoroutineHelper.h"

namespace KLib {

void UIWindow::describe(Fields& fields)
{
    fields("block", m_block);
    fields.handler("onClose", [this] { onClose(); });
}

void UIWindow::initialize(const std::shared_ptr<UIWindowCreateData>& createData)
{
    m_closeLastCallback = createData->closeLastCallback;
    m_disposeCallback = createData->disposeCallback;
    m_isAlwaysOnMemory = createData->isAlwaysOnMemory;
    if (m_isAlwaysOnMemory)
        setActive(true);
    m_isAlwaysActive = createData->isAlwaysActive;

    clearEvents();
    initializeEvent();
    setActiveBlock(false);
    open();
}

void UIWindow::setActive(bool active)
{
    if (m_isAlwaysActive)
        return;
    if (m_coDelayClose) {
        CoroutineHelper::stopCoroutine(this, m_coDelayClose);
        onClose();
    } else {
        object().setActive(active);
    }
}

void UIWindow::setActiveBlock(bool active)
{
    if (m_block)
        m_block->setActive(active);
}

void UIWindow::onClose(Action lastCallback, float delay)
{
    if (delay > 0)
        CoroutineHelper::startCoroutine(this, m_coDelayClose, coDelayClose(std::move(lastCallback), delay));
    else
        invokeIfSet(m_closeLastCallback, object().name(), std::move(lastCallback));
}

void UIWindow::Dispose(bool disposing)
{
    if (!disposing)
        return;
    // The window is closed now: nothing that follows may reach the manager and close it a second time.
    CoroutineHelper::stopCoroutine(this, m_coDelayClose);
    m_closeLastCallback = nullptr;
    m_isAlwaysActive = false;

    Console::guarded([this] { invokeIfSet(std::exchange(m_disposeCallback, nullptr)); });
    if (m_isAlwaysOnMemory)
        setActive(false);
    else
        object().destroy();
}

Routine UIWindow::coDelayClose(Action lastCallback, float delay)
{
    co_await waitSeconds(delay);
    m_coDelayClose = {};
    onClose(lastCallback, 0);
}

} // namespace KLib
