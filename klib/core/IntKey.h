#pragma once

#include <type_traits>

namespace KLib {

/// An int parameter that also takes the caller's own enumeration: a state, a table, a tab.
struct IntKey {
    constexpr IntKey(int key) : value(key) {}

    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    constexpr IntKey(Enum key) : value(static_cast<int>(key))
    {
    }

    int value;
};

} // namespace KLib
