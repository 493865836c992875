#pragma once

#include "klib/core/IntKey.h"
#include "klib/core/state/StateArgs.h"
#include "klib/core/state/UpdateTimer.h"

namespace KLib {

class StateMachine;

/// One state of a StateMachine.
class StateMachineCase {
public:
    explicit StateMachineCase(StateMachine& stateMachine) : m_stateMachine(stateMachine) {}
    virtual ~StateMachineCase() = default;

    virtual void begin(const StateArgs&) {}
    virtual void end() {}
    virtual void update() {}

    /// Moves the machine on.
    void setCase(IntKey type, const StateArgs& args = {});

protected:
    StateMachine& m_stateMachine;
    UpdateTimer m_updateTimer;
};

/// States as objects, keyed by an int or an enumeration. A switch happens inside the call, also from within a state's
/// own `begin` or `update`; setting the current state ends it and begins it again.
class StateMachine {
public:
    virtual ~StateMachine() = default;

    /// Subclasses add their cases here and call the base.
    virtual void initialize(const StateArgs& /*args*/ = {}) { m_curType = -1; }
    virtual void update();

    void addCase(IntKey type, std::unique_ptr<StateMachineCase> stateMachineCase);
    /// An unknown type is logged and leaves the machine idle.
    void setCase(IntKey type, const StateArgs& args = {});

    /// -1 before the first switch. `curType<eState>()` gives it as the caller's enumeration.
    template <class Type = int>
    Type curType() const
    {
        return static_cast<Type>(m_curType);
    }

    template <class Type = int>
    Type oldType() const
    {
        return static_cast<Type>(m_oldType);
    }

private:
    OrderedMap<int, std::unique_ptr<StateMachineCase>> m_cases;
    StateMachineCase* m_curCase = nullptr;
    int m_curType = -1;
    int m_oldType = -1;
};

} // namespace KLib
