#pragma once

#include "game/world/fishing/FishingStateMachineCase.h"

// The fishing states of one cast, in the order in which they come.

/// The gauge fills while the button is held; its release fixes the distance.
class FishingStateMachineControlPower : public FishingStateMachineCase {
public:
    using FishingStateMachineCase::FishingStateMachineCase;
    void begin(const KLib::StateArgs&) override;
    void update() override;
};

/// The angler winds up, the clip's event lets the hook go, and the hook flies to the water.
class FishingStateMachineCasting : public FishingStateMachineCase {
public:
    using FishingStateMachineCase::FishingStateMachineCase;
    void begin(const KLib::StateArgs&) override;

private:
    void throwHook();
    void land();
};

/// The hook is in the water: a tap jerks it, and holding the button winds it in.
class FishingStateMachineReeling : public FishingStateMachineCase {
public:
    using FishingStateMachineCase::FishingStateMachineCase;
    void begin(const KLib::StateArgs&) override;
    void update() override;
};

/// A fish has made off with the bait.
class FishingStateMachineFail : public FishingStateMachineCase {
public:
    using FishingStateMachineCase::FishingStateMachineCase;
    void begin(const KLib::StateArgs&) override;

private:
    Routine coDelay();
};

/// The bare hook is wound in by itself.
class FishingStateMachineReelReturn : public FishingStateMachineCase {
public:
    using FishingStateMachineCase::FishingStateMachineCase;
    void begin(const KLib::StateArgs&) override;
    void update() override;
};

/// The hook is out of the water: spends the cast's items, and shows the catch if there is one.
class FishingStateMachineReelingEnd : public FishingStateMachineCase {
public:
    using FishingStateMachineCase::FishingStateMachineCase;
    void begin(const KLib::StateArgs&) override;

private:
    void spendItems();
    void endWithCatch();
    void endEmptyHanded();
    Routine coDelayOpenSuccessWindow();
};
