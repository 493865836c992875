#pragma once

#include "klib/core/Prelude.h"

#include <any>

namespace KLib {

/// What a state is begun with: nothing, or one value of any type (a small struct where it needs several).
class StateArgs {
public:
    StateArgs() = default;

    template <class T>
    requires(!std::same_as<T, StateArgs>) StateArgs(T value) : m_value(std::move(value)) {}

    bool empty() const { return !m_value.has_value(); }

    /// Null when there is no value of exactly that type.
    template <class T>
    const T* find() const
    {
        return std::any_cast<T>(&m_value);
    }

    template <class T>
    const T& get() const
    {
        if (const T* value = find<T>())
            return *value;
        throw std::invalid_argument("The state needs an argument of type " + typeName(typeid(T)));
    }

private:
    std::any m_value;
};

} // namespace KLib
