#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/Touch.h"
#include "game/Prelude.h"
#include "klib/ui/window/UIWindow.h"

namespace engine {
class CanvasGroup;
}
class UIGameWindow;

/// What a window is initialised with. It finds its own options by `createData->as<UISellWindowCreateData>()`.
using WindowOptions = std::shared_ptr<KLib::UIWindowCreateData>;

/// How a game window opens. GameUIManager sets the flags that a kind of window always has.
struct UIGameWindowCreateData : KLib::UIWindowCreateData {
    bool useBlockTouchToClose = true;
    /// Blurs the world and stops game time.
    bool useBlur = false;
    bool useFade = true;
    /// Replaces the window below instead of lying over it.
    bool isMainWindow = false;
    /// The back key leaves the window open.
    bool useBlockEscapeKey = false;
    float fadeOpenDelay = 0;
    /// Left null, it becomes the window on top.
    Ref<UIGameWindow> prevWindow;
    /// For those windows that have a use for one.
    Action closeCallback;
};

/// Takes the touches that miss a window's panel.
class UIWindowBlock : public Component, public PointerHandler {
public:
    void setOnClick(Action callback) { m_callback = std::move(callback); }
    bool isResponsive() const override { return m_callback != nullptr; }

private:
    void whenPointerReleased(const Touch&) override { invokeIfSet(m_callback); }

    Action m_callback;
};

/// Base of every window of the game (docs/windows.md). It fades in and out in real time, dims the window below, and
/// keeps the HUD hidden and, if asked, the world blurred while it is open.
class UIGameWindow : public KLib::UIWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void Dispose(bool disposing = true) override;

    using UIWindow::onClose;
    /// Fades out, waits `delay` seconds of game time, leaves, and then runs `lastCallback`. Ignored during a fade.
    void onClose(Action lastCallback, float delay = 0) override;
    /// Leaves at once, and puts neither the window below, nor the blur, nor the HUD back.
    virtual void onCloseImmediate(Action lastCallback = {});

    /// Brings the window's red dots up to date.
    virtual void refreshMarker() {}

    /// Opened, and not yet asked to close.
    bool isOpen() const { return m_isInitialized && !m_isClosed; }
    bool isWindowTwenning() const { return m_isWindowTwenning; }
    bool isPrevWindowTwenning() const { return m_prevWindowFade.isActive(); }
    bool isMainWindow() const { return m_isMainWindow; }
    bool useBlur() const { return m_useBlur; }
    bool useFade() const { return m_useFade; }
    bool useBlockEscapeKey() const { return m_useBlockEscapeKey; }
    void setUseBlockEscapeKey(bool block) { m_useBlockEscapeKey = block; }

protected:
    /// An override calls it first.
    void whenCreated() override;
    /// Never runs for a window without a fade.
    virtual void onFadeOpenDone() {}

    /// Swallows every touch during the fades.
    Ref<Object> m_screenBlock;
    Ref<UIWindowBlock> m_windowBlock;
    /// The panel.
    Ref<Widget> m_windowTransform;
    Ref<UIGameWindow> m_prevWindow;

private:
    CanvasGroup& group();
    Tween fade(float from, float to, float seconds);
    void fadeIn();
    void fadePrevWindow(float from, float to);
    void replacePrevWindow();

    Tween m_fadeIn;
    Tween m_prevWindowFade;
    float m_fadeOpenDelay = 0;
    bool m_isInitialized = false;
    bool m_isClosed = false;
    bool m_isWindowTwenning = false;
    bool m_useBlur = false;
    bool m_useFade = true;
    bool m_isMainWindow = false;
    bool m_useBlockEscapeKey = false;
};
