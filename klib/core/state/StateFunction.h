#pragma once

#include "klib/core/state/StateMachine.h"

namespace KLib {

/// A state as three callbacks, each optional: `{.begin = [this] { ... }, .update = [this] { ... }}`.
struct StateFunctionCase {
    /// Takes a callable with a `const StateArgs&` parameter, or with none.
    struct ArgAction : std::function<void(const StateArgs&)> {
        ArgAction() = default;
        ArgAction(std::nullptr_t) {}
        ArgAction(std::invocable<const StateArgs&> auto action) : function(std::move(action)) {}
        ArgAction(std::invocable auto action) : function([action](const StateArgs&) { action(); }) {}
    };

    ArgAction begin = {};
    Action update = {};
    Action end = {};
};

/// A StateMachine whose states are callbacks.
class StateFunction : public StateMachine {
public:
    void addCase(IntKey type, StateFunctionCase stateFunctionCase);
};

} // namespace KLib
