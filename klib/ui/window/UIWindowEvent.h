#pragma once

#include "klib/core/object/DisposableBehaviour.h"
#include "klib/core/state/StateFunction.h"

namespace KLib {

/// Base of the effects with which a window opens and closes: a small state machine that runs until it calls `end`.
class UIEvent {
public:
    virtual ~UIEvent() = default;

    virtual void initialize() { initState(); }
    virtual void run(Ref<Object> eventObject, Action callback);
    virtual void update();

protected:
    /// The place to add the states.
    virtual void initState() {}
    void end();
    void addStateCase(IntKey type, StateFunctionCase stateFunctionCase);
    void setStateCase(IntKey type, const StateArgs& args = {}) { m_state.setCase(type, args); }

private:
    bool m_isRun = false;
    Action m_callback;
    StateFunction m_state;
};

/// Keeps a window's effects by name and steps them each frame.
class UIWindowEvent : public DisposableBehaviour {
public:
    /// Throws when the key is in use.
    void addEvent(std::string key, std::shared_ptr<UIEvent> uiEvent);
    /// Calls back at once when the window is inactive or has no such effect.
    void runEvent(const std::string& key, Ref<Object> eventObject, Action callback);

protected:
    /// The place to add the effects.
    virtual void initializeEvent() {}
    virtual void update() { updateEvent(); }
    void clearEvents() { m_events.clear(); }

private:
    void eachFrame() override { update(); }
    void updateEvent();

    OrderedMap<std::string, std::shared_ptr<UIEvent>> m_events;
};

} // namespace KLib
