/*
 * Shows a fresh screenshot in a fitted frame while a second thread encodes and writes it to a
 * file. Sharing stays off until awaitFile has collected the result of that work, because the share
 * sends the file and not the picture in memory.
 */
#include "game/menus/settings/UIScreenShotWindow.h"

#include "engine/scene/Tween.h"
#include "engine/system/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/ResourceIds.h"
#include "game/shell/settings/GameConstants.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/text/StringHelper.h"
#include "services/Device.h"

namespace {

/// Longer than the file usually takes. A set time, so that one script still gives one result.
constexpr float WritingSeconds = 0.3f;

} // namespace

void UIScreenShotWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("objBlink", m_objBlink);
    fields("imgFrame", m_imgFrame);
    fields("imgScreenShot", m_imgScreenShot);
    fields("btnShare", m_btnShare);
    fields.handler("onShare", [this] { onShare(); });
    fields.handler("onSaveGallery", [this] { onSaveGallery(); });
}

void UIScreenShotWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_objBlink && m_imgFrame && m_imgScreenShot && m_btnShare);
}

void UIScreenShotWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    const Picture& picture = createData->as<UIScreenShotWindowCreateData>().texScreenShot;
    // Without pixels no file is written, and the share button stays off.
    if (!picture.pixels.empty()) {
        m_imgScreenShot->setSprite(Sprite::fromPicture(picture));
        fitFrame(m_imgScreenShot->sprite().size());
        // Packing a PNG would stop the game for ten frames.
        m_options = createData;
        // The task reads the picture by reference, so the window must already hold the options
        // that own it.
        m_writing = std::async(std::launch::async, [&picture, path = GameConstants::ScreenShotPath()] {
            writeFileAtomically(path, picture.encodePng());
        });
        // An empty tween serves as a timer, and unscaled time keeps it running while the game
        // clock is stopped.
        tween(this, WritingSeconds, [](float) {}).unscaled().onComplete([this] { awaitFile(); });
    }
    m_btnShare->setInteractable(false);
    m_objBlink->setActive(true);
    playSE(eResource::SeShutter);
}

void UIScreenShotWindow::awaitFile()
{
    try {
        // Waits if the writing is still going on, and rethrows what the task threw. After a
        // failure the flag and the button therefore stay off.
        m_writing.get();
        m_isWritten = true;
        m_btnShare->setInteractable(true);
    } catch (const std::exception& e) {
        Console::error("Fail CaptureScreenShot");
        Console::exception(e);
    }
}

void UIScreenShotWindow::fitFrame(Vec2 pictureSize)
{
    // The picture has the screen's shape, whatever that is.
    const Vec2 room = m_imgScreenShot->widget().size();
    // The smaller ratio keeps the whole picture inside. A 1600x900 picture in a 400x300 room
    // scales by 0.25 to 400x225; a 440x340 frame then becomes 440x265, keeping its border of 40.
    // Both picture sides must be above zero.
    const Vec2 shown = pictureSize * std::min(room.x / pictureSize.x, room.y / pictureSize.y);
    m_imgFrame->widget().setSize(m_imgFrame->widget().size() - room + shown);
}

void UIScreenShotWindow::onClose()
{
    m_objBlink->setActive(false);
    UIGameWindow::onClose();
}

void UIScreenShotWindow::onShare()
{
    if (!m_isWritten)
        return;
    const std::string path = GameConstants::ScreenShotPath();
    // If the device cannot share the file, the message names its path instead. The event is logged
    // in both cases.
    if (!services::device().shareFile(path, "Lurewick"))
        post<MsgOKMessageWindow>(StringHelper::get(eString::MsgShareNoProgram, path));
    FirebaseAnalytics::logEvent(eAnalyticsEvent::EventShareScreenShot);
}
