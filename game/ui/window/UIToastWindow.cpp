#include "game/ui/window/UIToastWindow.h"

#include "game/shell/text/TextExtension.h"

void UIToastWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("desc", m_desc);
}

void UIToastWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_desc);
}

void UIToastWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    const auto& options = createData->as<UIToastWindowCreateData>();
    TextExtension::setText(m_desc, options.desc);
    m_closeDelay = options.closeDelay;
    m_closeCallback = options.closeCallback;
    if (!useFade())
        startRoutine(coCloseLater());
}

void UIToastWindow::onFadeOpenDone()
{
    startRoutine(coCloseLater());
}

void UIToastWindow::whenEnabled()
{
    // The timer died when another window hid this one.
    if (isOpen() && !isWindowTwenning())
        startRoutine(coCloseLater());
}

void UIToastWindow::onClose()
{
    onClose(m_closeCallback, 0);
}

Routine UIToastWindow::coCloseLater()
{
    for (float shown = 0; shown < m_closeDelay; shown += Time::unscaledDelta())
        co_await nextFrame();
    onClose();
}
