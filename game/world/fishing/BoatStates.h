#pragma once

#include "game/world/fishing/FishingStateMachineCase.h"

// The fishing states between casts.

/// Waits for the title to end.
class FishingStateMachineIntro : public FishingStateMachineCase {
public:
    using FishingStateMachineCase::FishingStateMachineCase;
    void begin(const KLib::StateArgs&) override;
};

/// The boat lies still. First come the notices that are due, one at a time; then a touch casts or sails.
class FishingStateMachineIdle : public FishingStateMachineCase {
public:
    using FishingStateMachineCase::FishingStateMachineCase;
    void begin(const KLib::StateArgs&) override;
    void update() override;

private:
    Routine coBeginUIWorks();
    void updateUIWorks();

    bool m_isDoneBeginUIWorks = false;
    bool m_isDoneUpdateUIWorks = true;
    bool m_isShowCloseEventToast = false;
};

/// Sails towards the half of the screen that is held, and coasts to a stop after the release.
class FishingStateMachineMove : public FishingStateMachineCase {
public:
    using FishingStateMachineCase::FishingStateMachineCase;
    void begin(const KLib::StateArgs&) override;
    void update() override;
    void end() override;

private:
    /// The boat has bumped against an end of its range and not left it since.
    bool isRunVibration = false;
};
