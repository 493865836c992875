#include "engine/app/Window.h"

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/device/Device.h"
#include "engine/graphics/device/Pixels.h"
#include "engine/scene/Stage.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// How often a paused game looks for events and signals.
constexpr auto PausedSleep = std::chrono::milliseconds(100);
constexpr int MinWidth = 480, MinHeight = 270;
/// The room left for a title bar and borders until the window manager tells what its frame takes.
constexpr int AssumedTitleBar = 40, AssumedBorder = 8;

volatile std::sig_atomic_t quitSignalled = 0;

/// Gives the window the size `wanted`, or the largest of its shape that fits in the usable area of its display (the
/// desktop's panels left out) with its frame around it, and centres the frame there. A window of the full size would
/// otherwise hang over the edges of a small screen, with controls that nobody can reach.
void fitIntoDisplay(SDL_Window* window, Vec2 wanted, bool isFrameKnown)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable) != 0)
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!isFrameKnown || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
        top = AssumedTitleBar;
        left = bottom = right = AssumedBorder;
    }
    const Vec2 room(usable.w - left - right, usable.h - top - bottom);
    const float scale = std::min({1.f, room.x / wanted.x, room.y / wanted.y});
    const int width = std::max(static_cast<int>(wanted.x * scale), MinWidth);
    const int height = std::max(static_cast<int>(wanted.y * scale), MinHeight);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, usable.x + left + (static_cast<int>(room.x) - width) / 2,
                          usable.y + top + (static_cast<int>(room.y) - height) / 2);
}

/// Turns the window's events into the application's input, pause and quit, and paces its frames.
class Window : public Tracked {
public:
    Window(Application& application, std::shared_ptr<Device> device)
        : m_application(application), m_window(device->window()), m_wantedSize(application.screenSize())
    {
        SDL_SetWindowMinimumSize(m_window, MinWidth, MinHeight);
        fitIntoDisplay(m_window, m_wantedSize, false);
        // Letters mean nothing to the game, and an input method would swallow the back key.
        SDL_StopTextInput();
        Display::current().attach(std::move(device));
        Stage::current().on(Phase::Draw).connect(this, [] { Display::current().drawFrame(); });
    }

    void setIcon(Picture icon)
    {
        if (icon.pixels.empty())
            return;
        SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormatFrom(
            icon.pixels.data(), icon.width, icon.height, 32, icon.width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(m_window, surface);
        SDL_FreeSurface(surface);
    }

    void run()
    {
        SDL_ShowWindow(m_window);
        // Only a window on the screen has a frame.
        fitIntoDisplay(m_window, m_wantedSize, true);
        followSize();
        restartPacing();
        while (!m_application.hasQuit()) {
            if (m_application.isPaused())
                std::this_thread::sleep_for(PausedSleep);
            for (SDL_Event event; SDL_PollEvent(&event);)
                handle(event);
            if (quitSignalled || m_closed)
                m_application.quit();
            else if (!m_application.isPaused())
                runFrame();
            else if (std::exchange(m_needsRedraw, false))
                log::guarded([] { Display::current().drawFrame(); });
        }
    }

private:
    void runFrame()
    {
        const SteadyClock::time_point now = SteadyClock::now();
        m_application.runFrame(std::chrono::duration<float>(now - std::exchange(m_lastFrame, now)).count());
        // Deadlines follow one another, so that oversleeping does not add up; time that is lost stays lost.
        m_nextFrame = std::max(m_nextFrame + frameTime(), SteadyClock::now());
        std::this_thread::sleep_until(m_nextFrame);
    }

    void restartPacing()
    {
        m_nextFrame = SteadyClock::now();
        m_lastFrame = m_nextFrame - frameTime();
    }

    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT: m_closed = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEMOTION:
            m_pointer = toPixels(event.motion.x, event.motion.y);
            send(PointerEvent::Kind::Move);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                m_pointer = toPixels(event.button.x, event.button.y);
                setHeld(event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL: send(PointerEvent::Kind::Wheel, event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Losing the focus releases every key, which must not count as a press of the back key.
            if (event.key.keysym.sym == SDLK_ESCAPE && std::exchange(m_backHeld, event.type == SDL_KEYDOWN) &&
                !m_backHeld && SDL_GetKeyboardFocus())
                Input::current().queueBack();
            break;
        }
    }

    void handleWindow(const SDL_WindowEvent& event)
    {
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: followSize(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: m_needsRedraw = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setPaused(false); break;
        case SDL_WINDOWEVENT_RESTORED:
            if (SDL_GetKeyboardFocus())
                setPaused(false);
            break;
        }
    }

    void setPaused(bool paused)
    {
        if (paused == m_application.isPaused())
            return;
        setHeld(false);
        m_application.setPaused(paused);
        restartPacing();
    }

    void setHeld(bool held)
    {
        // Without a window manager nobody gives the focus back, so a click has to do.
        if (held)
            setPaused(false);
        if (held != std::exchange(m_held, held))
            send(held ? PointerEvent::Kind::Press : PointerEvent::Kind::Release);
    }

    void send(PointerEvent::Kind kind, float wheel = 0)
    {
        if (!m_application.isPaused())
            Input::current().queue({kind, m_pointer, wheel});
    }

    void followSize()
    {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(m_window), &width, &height);
        m_application.setScreenSize(glm::max(Vec2(width, height), Vec2(1)));
    }

    /// From the window's points, which are coarser than pixels on a HiDPI display and count from the top.
    Vec2 toPixels(int x, int y) const
    {
        int width = 1, height = 1;
        SDL_GetWindowSize(m_window, &width, &height);
        return Vec2(x, height - y) / Vec2(width, height) * m_application.screenSize();
    }

    std::chrono::nanoseconds frameTime() const
    {
        return std::chrono::nanoseconds(std::chrono::seconds(1)) / m_application.targetFrameRate();
    }

    Application& m_application;
    SDL_Window* m_window;
    Vec2 m_wantedSize;
    SteadyClock::time_point m_lastFrame, m_nextFrame;
    Vec2 m_pointer{0};
    bool m_held = false, m_backHeld = false;
    bool m_needsRedraw = false;
    bool m_closed = false;
};

} // namespace

int runInWindow(Application& application, const std::string& title, const std::string& iconSprite)
{
    quitSignalled = 0;
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { quitSignalled = 1; });

    Window window(application, Device::openWindow(title, application.screenSize()));
    window.setIcon(Sprite::find(iconSprite).picture());
    window.run();
    return 0;
}

bool canShowMessageBox()
{
    try {
        Device::chooseDisplay();
    } catch (const std::runtime_error&) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return driver != "offscreen" && driver != "dummy";
}

void sayWhyNotStarted(const std::string& command, const std::string& title, const std::string& sentence,
                      const std::function<bool()>& canShowBox)
{
    std::cerr << command << ": " << sentence << std::endl;
    if (canShowBox())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), sentence.c_str(), nullptr);
}

} // namespace engine
