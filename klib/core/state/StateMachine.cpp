/*
 * Keeps the registered states and forwards update() to the current one. A switch ends the old
 * state, records both types and then begins the new one.
 */
#include "klib/core/state/StateMachine.h"

#include "klib/core/Console.h"

namespace KLib {

void StateMachineCase::setCase(IntKey type, const StateArgs& args)
{
    m_stateMachine.setCase(type, args);
}

void StateMachine::update()
{
    if (m_curCase)
        m_curCase->update();
}

void StateMachine::addCase(IntKey type, std::unique_ptr<StateMachineCase> stateMachineCase)
{
    if (m_cases.contains(type.value))
        Console::error("Failed addCase(), {0} type is already exist", type.value);
    else
        m_cases.add(type.value, std::move(stateMachineCase));
}

void StateMachine::setCase(IntKey type, const StateArgs& args)
{
    Console::assertThat(type.value >= 0);
    if (m_curCase)
        std::exchange(m_curCase, nullptr)->end();
    // Set before begin() runs, so the new state can read both: going from 2 to 5 gives oldType 2
    // and curType 5. An unknown type is recorded too.
    m_oldType = std::exchange(m_curType, type.value);

    const auto* const found = m_cases.find(type.value);
    m_curCase = found ? found->get() : nullptr;
    if (m_curCase)
        m_curCase->begin(args);
    else
        Console::error("Failed setCase(), {0} type is not found", type.value);
}

} // namespace KLib
