/*
 * Lets a state be given as callbacks: each set is wrapped in a case object that forwards the
 * machine's calls, so the base machine handles it like any other state.
 */
#include "klib/core/state/StateFunction.h"

namespace KLib {

namespace {

class CallbackCase final : public StateMachineCase {
public:
    CallbackCase(StateMachine& stateMachine, StateFunctionCase callbacks)
        : StateMachineCase(stateMachine), m_callbacks(std::move(callbacks))
    {
    }

    void begin(const StateArgs& args) override
    {
        // Checked because calling an empty std::function throws.
        if (m_callbacks.begin)
            m_callbacks.begin(args);
    }

    void update() override { invokeIfSet(m_callbacks.update); }
    void end() override { invokeIfSet(m_callbacks.end); }

private:
    StateFunctionCase m_callbacks;
};

} // namespace

void StateFunction::addCase(IntKey type, StateFunctionCase stateFunctionCase)
{
    StateMachine::addCase(type, std::make_unique<CallbackCase>(*this, std::move(stateFunctionCase)));
}

} // namespace KLib
