#pragma once

namespace KLib {

/// A message between the game's logic and its UI.
class Msg {
public:
    explicit Msg(int _priority = 0, float _delay = 0) : priority(_priority), delay(_delay) {}
    virtual ~Msg() = default;

    virtual void action() {}

    /// The queues do not read it: messages run in the order in which they were posted.
    int priority;
    /// Scaled seconds between leaving the engine queue and the action.
    float delay;
};

} // namespace KLib
