#pragma once

#include "engine/graphics/Sprite.h"
#include "game/ui/window/UIGameWindow.h"

#include <future>

namespace engine {
class Button;
class Image;
} // namespace engine

struct UIScreenShotWindowCreateData : UIGameWindowCreateData {
    UIScreenShotWindowCreateData(Picture texScreenShot = {}) : texScreenShot(std::move(texScreenShot)) {}

    Picture texScreenShot;
};

/// Shows a picture that was just taken, writes it to a file and offers to share that. The picture goes with the window.
class UIScreenShotWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    using UIGameWindow::onClose;
    void onClose() override;
    void onShare();
    /// The file is written as the window opens, so there is nothing left to save.
    void onSaveGallery() {}

private:
    void whenCreated() override;
    void awaitFile();
    void fitFrame(Vec2 pictureSize);

    /// The camera's flash.
    Ref<Object> m_objBlink;
    Ref<Image> m_imgFrame;
    Ref<Image> m_imgScreenShot;
    Ref<Button> m_btnShare;
    /// They hold the picture, and so must outlast the writing, whose end the window's destructor waits for.
    WindowOptions m_options;
    std::future<void> m_writing;
    /// The file holds this window's picture, and not an older one.
    bool m_isWritten = false;
};
