/*
 * Drives a scene's UI and optional state machine from the component's start and frame hooks, with
 * errors caught around both.
 */
#include "klib/core/scene/Scene.h"

#include "klib/core/Console.h"

namespace KLib {

void Scene::Dispose(bool disposing)
{
    if (!disposing)
        return;
    setEnabled(false);
    if (m_ui)
        m_ui->Dispose();
}

void Scene::setStateMachineCase(IntKey type, const StateArgs& args)
{
    if (hasStateMachine())
        m_stateMachine->setCase(type, args);
}

void Scene::initialize()
{
    if (m_ui)
        m_ui->initialize();
}

void Scene::update()
{
    // A plain test, because a scene may do without a state machine and hasStateMachine would raise
    // its assertion every frame.
    if (m_stateMachine)
        m_stateMachine->update();
}

void Scene::whenStarted()
{
    Console::guarded([this] { initialize(); });
}

void Scene::eachFrame()
{
    Console::guarded([this] { update(); });
}

bool Scene::hasStateMachine() const
{
    return Console::assertThat(m_stateMachine, "m_stateMachine is null");
}

} // namespace KLib
