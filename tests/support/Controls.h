#pragma once

#include "engine/ui/Touch.h"

#include <stdexcept>

/// Where a touch reaches the control of that name; nothing when it is absent or covered.
inline std::optional<engine::Vec2> findControl(std::string_view name)
{
    for (const engine::ReachableControl& control : engine::reachableControls()) {
        if (control.object->name() == name)
            return control.position;
    }
    return std::nullopt;
}

/// As findControl, but throws when no touch reaches it.
inline engine::Vec2 controlAt(const std::string& name)
{
    if (const auto position = findControl(name))
        return *position;
    throw std::runtime_error("No touch reaches " + name);
}
