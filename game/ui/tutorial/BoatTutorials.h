#pragma once

#include "game/ui/tutorial/Tutorial.h"

/// Ends once the player has sailed out of the port. Its overlay lets touches through.
class MoveTutorial : public Tutorial {
public:
    void describe(Fields& fields) override;
    void begin() override { startRoutine(coSail()); }

private:
    void whenCreated() override;
    Routine coSail();

    Ref<Object> m_objLeft, m_objRight;
};

/// Flies the camera over the ground's fish, once the boat lies still.
class ObserveFishTutorial : public Tutorial {
public:
    void begin() override { startRoutine(coObserve()); }

private:
    Routine coObserve();
};
