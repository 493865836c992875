#pragma once

#include "klib/core/Prelude.h"

namespace KLib {

/// Moves an object to a point at a fixed speed, and turns its x axis to face the way. Its routines run on `host`.
class GameObjectMover {
public:
    using Callback = std::function<void(bool isEnd)>;

    /// Replaces a move that is under way.
    void move(const Ref<Component>& host, Ref<Object> target, Vec3 destPosition, float moveV, bool isLocal,
              Callback callback);
    void stop(const Ref<Component>& host);

private:
    RoutineHandle m_coMove, m_coForward;
};

} // namespace KLib
