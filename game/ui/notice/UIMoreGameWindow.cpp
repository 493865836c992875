/*
 * Shows the panel of other games and ties it to the game's clock. Opening it while time stands
 * still also stops the radar's time, if there is a radar state; closing starts again what may run.
 * Quitting saves first and only then asks the application to end.
 */
#include "game/ui/notice/UIMoreGameWindow.h"

#include "engine/app/Application.h"
#include "game/shell/analytics/AnalyticsNames.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/radar/UIPlayRadarButton.h"
#include "klib/platform/crossapp/CrossAppPanel.h"

using eRadarState = UIPlayRadarButton::eState;

void UIMoreGameWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("uiLandScapeController", m_uiLandScapeController);
    fields("objQuitButton", m_objQuitButton);
    fields.handler("onQuitGame", [this] { onQuitGame(); });
}

void UIMoreGameWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_uiLandScapeController && m_objQuitButton);
}

void UIMoreGameWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    m_objQuitButton->setActive(createData->as<UIMoreGameWindowCreateData>().isShowQuitButton);
    // Set before the request below, so that whatever is logged during it already reaches the
    // analytics.
    m_uiLandScapeController->onLog = [](CrossApp::Log kind, const std::string& text) {
        FirebaseAnalytics::logEvent(eAnalyticsEvent::EventCrossApp, nameOf(kind), text);
    };
    m_uiLandScapeController->RequestAppData();

    if (UIPlaySceneHelper::getRadarState() != eRadarState::None && Time::scale() == 0)
        UIPlaySceneHelper::setActiveRadarTime(false);
}

void UIMoreGameWindow::onClose()
{
    // A call while the window is closed or still moving must not restart time.
    if (!isOpen() || isWindowTwenning())
        return;
    onClose(nullptr, 0);
    // The option window is still open, so time is left as it is.
    if (gameUI().isOpenedByPath(eWindow::OptionWindow))
        return;

    const eRadarState radar = UIPlaySceneHelper::getRadarState();
    // A scan holds time still until it is over.
    if (radar != eRadarState::Limit)
        gameUI().resumeTime();
    // Taken together, None resumes only game time, Limit restarts only the radar's time, and any
    // other state gets both.
    if (radar != eRadarState::None)
        UIPlaySceneHelper::setActiveRadarTime(true);
}

void UIMoreGameWindow::onQuitGame()
{
    GameSceneManager& scenes = GameSceneManager::instance();
    scenes.saveAquariumByPauseOrQuit();
    scenes.saveEventMapByPauseOrQuit();
    scenes.sendNotifyByPause(true);
    Application::current().requestQuit();
}
