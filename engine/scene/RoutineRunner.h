#pragma once

#include "engine/scene/Routine.h"

#include <vector>

namespace engine {

/// Resumes the routines. Only the frame loop and Component talk to it.
class RoutineRunner {
public:
    static RoutineRunner& current();
    ~RoutineRunner();

    RoutineHandle start(Component& host, Routine routine);
    void stopAll(const Component& host);
    static void stop(detail::RoutineState& routine);

    void runFrame() { resumeDue(false); }
    void runEndOfFrame() { resumeDue(true); }
    /// Frees the routines that have ended. None may be running.
    void sweep();

private:
    void resumeDue(bool endOfFrame);
    static void resume(detail::RoutineState& routine);

    std::vector<std::shared_ptr<detail::RoutineState>> m_routines;
};

} // namespace engine
