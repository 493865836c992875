/*
 * Keeps the game paused until onResume, which is reached either directly through its handler or at
 * the end of the countdown. The countdown starts from the default count set at opening and works
 * in real seconds, because game time resumes only in onResume.
 */
#include "game/ui/overlays/UIPauseWindow.h"

#include "engine/scene/Tween.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/windows/GameUIManager.h"

void UIPauseWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("text", m_text);
    fields("defaultCount", m_defaultCount);
    fields.handler("runCountDown", [this] { runCountDown(); });
    fields.handler("onResume", [this] { onResume(); });
}

void UIPauseWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_text);
}

void UIPauseWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    m_count = m_defaultCount;
    m_text->setText(toText(m_count));
}

void UIPauseWindow::runCountDown()
{
    // A second call starts nothing, so two routines never lower m_count together.
    if (!std::exchange(m_isRunCountDown, true))
        startRoutine(coCountDown());
}

Routine UIPauseWindow::coCountDown()
{
    // A count of 3 shows 3, 2 and 1 for a second each; a count of 0 resumes at once.
    for (; m_count > 0; --m_count) {
        const auto swell = [this](float progress) {
            m_text->setColor(Color::white().withAlpha(progress));
            m_text->object().setLocalScale(Vec2(lerpUnclamped(0.8f, 1.1f, progress)));
        };
        m_text->setText(toText(m_count));
        // Puts the new number at its starting look, transparent and at 0.8 scale, before the tween
        // takes over.
        swell(0);
        tween(m_text, 1, swell).ease(Ease::OutQuart).unscaled();
        co_await waitRealSeconds(1);
    }
    m_text->setText({});
    onResume();
}

void UIPauseWindow::onResume()
{
    // Closes first, so that the check for open windows below is about the others; the main panel
    // returns only if none is left.
    onCloseImmediate();
    gameUI().resumeTime();
    if (gameUI().openWindows().empty())
        post<MsgUISetActiveMainPanel>(true, false);
}
