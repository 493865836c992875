#pragma once

#include "klib/core/Prelude.h"

namespace KLib {

/// Base of every saved record. `engine::toJson` and `fromJson` work on the fields that `describe` lists.
class SerializeData {
public:
    virtual ~SerializeData() = default;
    virtual void describe(Fields&) {}
};

} // namespace KLib
