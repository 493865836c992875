#pragma once

#include "game/Prelude.h"
#include "klib/core/object/Singleton.h"

/// Runs one step of the tutorial at a time.
class TutorialManager : public KLib::NonMonoSingleton<TutorialManager> {
public:
    // TODO(tutorial): the steps.
    void runTutorial(int /*tableId*/, bool /*forceRun*/ = false) {}
    bool isRunning() const { return false; }
    /// 0 when none runs.
    int currentStepId() const { return 0; }
};
