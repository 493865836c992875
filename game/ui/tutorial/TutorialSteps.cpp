/*
 * Looks up a step's completion in the user's tutorial data.
 */
#include "game/ui/tutorial/TutorialSteps.h"

#include "game/data/user/User.h"

bool isTutorialCompleted(int step)
{
    return User::instance().userTutorial().isCompleted(step);
}
