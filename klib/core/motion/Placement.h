#pragma once

#include "klib/core/Prelude.h"

namespace KLib {

/// An object's position, read and written either in the world or relative to its parent.
struct Placement {
    Vec3 get() const { return isLocal ? object->localPosition() : object->position(); }
    void set(Vec3 position) const { isLocal ? object->setLocalPosition(position) : object->setPosition(position); }

    Ref<Object> object;
    bool isLocal = false;
};

} // namespace KLib
