#pragma once

#include "engine/graphics/Painter.h"

namespace engine {

/// Draws the frame: the world through the main camera, then the canvases. It costs nothing until something asks for
/// a picture, and when no window has been opened by then it draws off screen.
class Display : public Tracked {
public:
    static Display& current();
    ~Display() override;

    /// Emitted over the finished world, for the canvases.
    Signal<Painter&> drawOverlay;

    /// Draws on `device` from now on. For the window, before anything is drawn.
    void attach(std::shared_ptr<Device> device);
    /// Draws the scene as it stands and shows it; off screen, waits until the picture is finished.
    void drawFrame();
    /// Draws the scene as it stands and gives the picture.
    Picture captureScreen();
    /// The picture being drawn is one of a stream, so what is costly may be left to the next. Not so a captured one.
    bool mayPostpone() const { return m_mayPostpone; }
    /// Calls of the device in the last frame that was drawn.
    int drawCalls() const { return m_drawCalls; }

private:
    struct Textures;

    Device& device();
    void draw(bool offScreen);
    /// Clears the target, which is `size` pixels, and draws on it what the main camera sees.
    void drawView(Vec2 size, Vec2 screenSize);
    void drawBlurredWorld(Vec2 screenSize);

    std::shared_ptr<Device> m_device;
    std::shared_ptr<Textures> m_textures;
    int m_drawCalls = 0;
    bool m_mayPostpone = false;
};

} // namespace engine
