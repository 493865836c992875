/*
 * Runs tutorial steps one at a time along the chain given by each row's next id. runTutorial
 * creates a step and hands it a callback into close, which disposes of it and calls runTutorial
 * for the next. The chain ends at id 0, at a step already completed, or where a row or template
 * cannot be had.
 */
#include "game/ui/tutorial/TutorialManager.h"

#include "engine/ui/Canvas.h"
#include "game/data/user/User.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/tutorial/Tutorial.h"

void TutorialManager::runTutorial(int tableId, bool forceRun)
{
    if (tableId == eTutorial::None)
        return;
    // A trigger can fire again before the player has answered its step: two chests in one sweep of the hook.
    if (!forceRun && (User::instance().userTutorial().isAllCompleted() || isTutorialCompleted(tableId) ||
                      tableId == currentStepId()))
        return;

    const auto* row = GameTableManager::instance().getRow<TutorialRow>(TutorialRow::TableId, tableId);
    if (!row)
        return;
    const Ref<Tutorial> step = ResourceManager::instance().instantiate<Tutorial>("Tutorial/" + row->prefabName,
                                                                                 gameUI().getCanvas()->object());
    if (!step)
        return;
    // Set before initialize, so that whatever initialize sets off already finds this step as the
    // current one.
    m_current = step;
    step->initialize({[this](Tutorial& closed) { close(closed); }, row});
}

void TutorialManager::close(Tutorial& tutorial)
{
    // Read first, while the step still stands.
    const int nextId = tutorial.nextTableId();
    // Another step may have become current since; that one must stay.
    if (m_current.get() == &tutorial)
        m_current = nullptr;
    tutorial.Dispose();
    runTutorial(nextId);
}

void TutorialManager::skipAll()
{
    // Logged before the reload, while the current step can still tell its id.
    if (m_current)
        FirebaseAnalytics::logEvent(eAnalyticsEvent::EventTutorialSkip + toText(m_current->tableId()));
    User::instance().userTutorial().completeAll();
    SceneHelper::loadScenePlayReload();
}

void TutorialManager::Dispose()
{
    // Emptied before the step is disposed of, so isRunning is already false during its Dispose.
    if (const Ref<Tutorial> step = std::exchange(m_current, nullptr))
        step->Dispose();
}

int TutorialManager::currentStepId() const
{
    return m_current ? m_current->tableId() : eTutorial::None;
}
