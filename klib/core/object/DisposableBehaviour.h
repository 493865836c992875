#pragma once

#include "klib/core/Prelude.h"

namespace KLib {

/// A component with an explicit dispose step. Callers write `Dispose()`; subclasses override `Dispose(bool)`, repeat
/// its default argument, and call the base.
class DisposableBehaviour : public Component {
public:
    virtual void Dispose(bool /*disposing*/ = true) {}

    /// Disposes the behaviour and destroys its object. Harmless on null.
    static void destroy(Ref<DisposableBehaviour> behaviour)
    {
        if (behaviour)
            behaviour->Dispose();
        if (behaviour)
            behaviour->object().destroy();
    }
};

/// Keeps its object across scene switches.
class DontDestroyObject : public Component {
private:
    void whenCreated() override { object().keepAcrossScenes(); }
};

} // namespace KLib
