/*
 * Hands the queued pointer events and back presses to the game in Phase::Input, as a signal and as
 * flags for the frame. Delivery stops at a press or release, and the rest waits for the next
 * frame.
 */
#include "engine/app/Input.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"

namespace engine {

Input::Input()
{
    Stage::current().on(Phase::Input).connect(this, [this] { deliver(); });
}

Input& Input::current()
{
    return perRun<Input>();
}

void Input::capture(Ref<Tracked> owner, Action handler)
{
    m_captor = std::move(owner);
    m_capturedBack = std::move(handler);
}

void Input::deliver()
{
    using Kind = PointerEvent::Kind;
    // Read before the events run: the touch that closes a sheet still belongs to the sheet.
    const bool captured = static_cast<bool>(m_captor);
    m_pressed = m_released = m_back = false;

    for (bool changed = false; !m_queue.empty() && !changed;) {
        const PointerEvent event = m_queue.front();
        m_queue.pop_front();
        changed = event.kind == Kind::Press || event.kind == Kind::Release;
        // Drops a press while already down and a release while already up.
        if (changed && m_down == (event.kind == Kind::Press))
            continue;
        m_pointer = event.position;
        if (changed) {
            m_down = !m_down;
            m_pressed = m_down && !captured;
            // m_held still dates from the press, so a release counts only if its press was not
            // captured.
            m_released = !m_down && m_held;
            m_held = m_pressed;
        }
        pointerEvent.emit(event);
    }

    if (m_queuedBacks > 0) {
        --m_queuedBacks;
        m_back = !captured;
        // The owner may have died during the events above; then the back press goes to nobody.
        if (captured && m_captor)
            invokeIfSet(m_capturedBack);
    }
}

} // namespace engine
