#pragma once

#include "game/Prelude.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "klib/core/object/Singleton.h"

class Tutorial;

/// Shows the steps of the tutorial table (docs/tutorial.md). The game asks for a step whenever its moment comes; it is
/// shown until the player has completed it once, and then leads on to the row's next step.
class TutorialManager : public KLib::NonMonoSingleton<TutorialManager> {
public:
    /// `forceRun` shows even a completed step.
    void runTutorial(int tableId, bool forceRun = false);
    /// Takes a step that has faded out away, and runs the next of its chain.
    void close(Tutorial& tutorial);
    /// Completes every step and starts the play scene anew.
    void skipAll();
    /// Ends the current step at once; its chain ends with it.
    void Dispose();

    Ref<Tutorial> current() const { return m_current; }
    bool isRunning() const { return static_cast<bool>(m_current); }
    /// 0 when none runs.
    int currentStepId() const;

private:
    Ref<Tutorial> m_current;
};
