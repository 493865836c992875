#pragma once

#include "klib/core/Prelude.h"

namespace KLib {

/// A handle on a load that is carried out at the start of the next frame. Copies share the one load.
class AsyncOperation {
public:
    explicit AsyncOperation(Action work);

    bool isDone() const { return m_state->isDone; }
    float progress() const { return isDone() ? 1 : 0; }
    /// Adds a step that follows the work. When the work or a step throws, that is logged and the rest is skipped.
    const AsyncOperation& then(Action step) const;

private:
    struct State {
        std::vector<Action> steps;
        bool isDone = false;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace KLib
