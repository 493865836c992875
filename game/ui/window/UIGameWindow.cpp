#include "game/ui/window/UIGameWindow.h"

#include "engine/ui/Canvas.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/windows/GameUIManager.h"

#include <algorithm>

namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float DimSeconds = 0.28f;
constexpr float DimmedAlpha = 0.05f;

bool isAnyOpenWindowBlurring()
{
    return std::ranges::any_of(gameUI().openWindows(), [](const auto& window) { return window->useBlur(); });
}

/// Every window has a class of its own, so the base template cannot set these references: it names the parts.
template <class T>
void findPart(const Object& window, std::string_view name, Ref<T>& part)
{
    const Ref<Object> found = window.find(name);
    if (part || !found)
        return;
    if constexpr (std::same_as<T, Object>)
        part = found;
    else
        part = found->get<T>();
}

} // namespace

void UIGameWindow::describe(Fields& fields)
{
    UIWindow::describe(fields);
    fields("screenBlock", m_screenBlock);
    fields("windowBlock", m_windowBlock);
    fields("windowTransform", m_windowTransform);
}

void UIGameWindow::whenCreated()
{
    findPart(object(), "ScreenBlock", m_screenBlock);
    findPart(object(), "WindowBlock", m_windowBlock);
    findPart(object(), "Panel", m_windowTransform);
    Console::assertThat(m_windowTransform);
    if (Console::assertThat(m_screenBlock))
        m_screenBlock->setActive(false);
}

void UIGameWindow::initialize(const WindowOptions& createData)
{
    UIWindow::initialize(createData);
    const auto& options = createData->as<UIGameWindowCreateData>();
    m_prevWindow = options.prevWindow;
    m_useFade = options.useFade;
    m_useBlur = options.useBlur;
    m_isMainWindow = options.isMainWindow;
    m_useBlockEscapeKey = options.useBlockEscapeKey;
    m_fadeOpenDelay = options.fadeOpenDelay;

    if (options.useBlockTouchToClose && m_windowBlock)
        m_windowBlock->setOnClick([this] { onClose(); });
    if (m_useBlur && !isAnyOpenWindowBlurring())
        post<MsgSetActiveBlur>(true);
    m_isInitialized = true;
    post<MsgUISetActiveMainPanel>(false, false);

    // A remembered window is still as its last fade-out left it.
    group().setAlpha(1);
    m_screenBlock->setActive(false);
    if (m_useFade)
        fadeIn();

    if (m_isMainWindow)
        replacePrevWindow();
    else
        fadePrevWindow(1, DimmedAlpha);
}

void UIGameWindow::onClose(Action lastCallback, float delay)
{
    if (!isOpen() || m_isWindowTwenning)
        return;
    m_screenBlock->setActive(true);
    m_isClosed = true;
    fadePrevWindow(DimmedAlpha, 1);

    m_isWindowTwenning = true;
    const Action leave = [this, lastCallback] { UIWindow::onClose(lastCallback, 0); };
    fade(group().alpha(), 0, FadeSeconds).onComplete([this, leave, delay] {
        m_isWindowTwenning = false;
        // A tween, as a routine would die if a new window hid this one meanwhile.
        if (delay > 0)
            tween(group(), delay, [](float) {}).onComplete(leave);
        else
            leave();
    });

    // Other windows that are on their way out do not count, or two that close together would each leave these to
    // the other.
    if (m_useBlur && !isAnyOpenWindowBlurring())
        post<MsgSetActiveBlur>(false);
    if (gameUI().openWindows().empty())
        post<MsgUISetActiveMainPanel>(true, true);
}

void UIGameWindow::onCloseImmediate(Action lastCallback)
{
    UIWindow::onClose(std::move(lastCallback), 0);
}

void UIGameWindow::Dispose(bool disposing)
{
    if (!disposing)
        return;
    killTweens(group());
    m_isInitialized = m_isClosed = m_isWindowTwenning = m_useBlockEscapeKey = false;
    m_prevWindowFade = {};
    m_prevWindow = nullptr;
    UIWindow::Dispose(disposing);
}

CanvasGroup& UIGameWindow::group()
{
    return object().getOrAdd<CanvasGroup>();
}

Tween UIGameWindow::fade(float from, float to, float seconds)
{
    CanvasGroup& faded = group();
    killTweens(faded);
    faded.setAlpha(from);
    return tweenValue(faded, from, to, seconds, [&faded](float alpha) { faded.setAlpha(alpha); })
        .ease(Ease::Linear)
        .unscaled();
}

void UIGameWindow::fadeIn()
{
    if (m_isWindowTwenning)
        return;
    m_screenBlock->setActive(true);
    m_isWindowTwenning = true;
    m_fadeIn = fade(0, 1, FadeSeconds).delay(m_fadeOpenDelay).onComplete([this] {
        m_isWindowTwenning = false;
        m_screenBlock->setActive(false);
        onFadeOpenDone();
    });
}

void UIGameWindow::fadePrevWindow(float from, float to)
{
    // A window's own fades share its opacity with the dimming, and their ends must never be lost to it.
    if (m_prevWindow)
        m_prevWindow->m_fadeIn.complete();
    if (m_prevWindow && m_prevWindow->isOpen())
        m_prevWindowFade = m_prevWindow->fade(from, to, DimSeconds);
}

void UIGameWindow::replacePrevWindow()
{
    const Ref<UIGameWindow> replaced = std::exchange(m_prevWindow, nullptr);
    // One that is closing leaves by itself, and still owes somebody its callback.
    if (!replaced || !replaced->isOpen())
        return;
    // If it had dimmed a window, that is now this one's to bring back.
    m_prevWindow = replaced->m_prevWindow;
    replaced->onCloseImmediate();
}
