/*
 * Runs the work and the steps queued behind it in one callback posted to the stage.
 */
#include "klib/core/resource/AsyncOperation.h"

#include "engine/scene/Stage.h"

namespace KLib {

AsyncOperation::AsyncOperation(Action work)
{
    then(std::move(work));
    Stage::current().post([state = m_state] {
        // Set before the steps run, so a then() called inside one runs at once.
        state->isDone = true;
        for (const Action& step : std::exchange(state->steps, {}))
            step();
    });
}

const AsyncOperation& AsyncOperation::then(Action step) const
{
    if (isDone())
        step();
    else
        m_state->steps.push_back(std::move(step));
    return *this;
}

} // namespace KLib
