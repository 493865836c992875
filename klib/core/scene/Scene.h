#pragma once

#include "klib/core/state/StateMachine.h"
#include "klib/ui/base/UIScene.h"

namespace KLib {

/// The root component of a scene. What its `initialize` and `update` throw is logged, and the scene runs on.
class Scene : public DisposableBehaviour {
public:
    void describe(Fields& fields) override { fields("ui", m_ui); }
    /// Disposes the UI; the scene gets no more updates.
    void Dispose(bool disposing = true) override;

    /// Null when there is no UI or it is not a U.
    template <class U>
    Ref<U> getUI() const
    {
        return m_ui.as<U>();
    }

    template <class M>
    void initStateMachine(IntKey defaultType, const StateArgs& args = {})
    {
        m_stateMachine = std::make_unique<M>();
        m_stateMachine->initialize(args);
        setStateMachineCase(defaultType);
    }

    void setStateMachineCase(IntKey type, const StateArgs& args = {});
    /// -1 without a state machine.
    int getCurStateMachineCase() const { return hasStateMachine() ? m_stateMachine->curType() : -1; }
    int getOldStateMachineCase() const { return hasStateMachine() ? m_stateMachine->oldType() : -1; }

protected:
    /// Once, before the first update.
    virtual void initialize();
    virtual void update();

    Ref<UIScene> m_ui;

private:
    void whenStarted() override;
    void eachFrame() override;
    bool hasStateMachine() const;

    std::unique_ptr<StateMachine> m_stateMachine;
};

} // namespace KLib
