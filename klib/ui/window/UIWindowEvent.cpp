#include "klib/ui/window/UIWindowEvent.h"

#include "klib/core/Console.h"

namespace KLib {

void UIEvent::run(Ref<Object> eventObject, Action callback)
{
    Console::assertThat(eventObject, "eventObject is null");
    m_callback = std::move(callback);
    m_isRun = true;
}

void UIEvent::update()
{
    if (m_isRun)
        m_state.update();
}

void UIEvent::end()
{
    m_isRun = false;
    invokeIfSet(m_callback);
}

void UIEvent::addStateCase(IntKey type, StateFunctionCase stateFunctionCase)
{
    m_state.addCase(type, std::move(stateFunctionCase));
}

void UIWindowEvent::addEvent(std::string key, std::shared_ptr<UIEvent> uiEvent)
{
    Console::assertThat(!key.empty());
    if (!Console::assertThat(uiEvent))
        return;
    uiEvent->initialize();
    m_events.add(std::move(key), std::move(uiEvent));
}

void UIWindowEvent::runEvent(const std::string& key, Ref<Object> eventObject, Action callback)
{
    Console::assertThat(!key.empty());
    if (const auto* uiEvent = m_events.find(key); uiEvent && object().isActive())
        std::shared_ptr(*uiEvent)->run(std::move(eventObject), std::move(callback));
    else
        invokeIfSet(callback);
}

void UIWindowEvent::updateEvent()
{
    for (const auto& uiEvent : m_events.values())
        uiEvent->update();
}

} // namespace KLib
