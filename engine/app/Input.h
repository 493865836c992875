#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <deque>

namespace engine {

/// One step of the one finger. Positions are screen pixels from the lower left corner.
struct PointerEvent {
    enum class Kind { Press, Move, Release, Wheel };
    Kind kind;
    Vec2 position{0};
    /// Wheel notches; positive is away from the player.
    float wheel = 0;
};

/// The finger and the back key. The window and the drive tool queue events; each frame delivers them as the tail of
/// the frame before, and never a press together with its release.
class Input : public Tracked {
public:
    Input();
    static Input& current();

    void queue(const PointerEvent& event) { m_queue.push_back(event); }
    void queueBack() { ++m_queuedBacks; }

    /// Every delivered event, for the canvases.
    Signal<const PointerEvent&> pointerEvent;

    Vec2 pointer() const { return m_pointer; }
    bool isHeld() const { return m_held; }
    /// Each of these is true for exactly one frame.
    bool wasPressed() const { return m_pressed; }
    bool wasReleased() const { return m_released; }
    bool wasBackReleased() const { return m_back; }

    /// While `owner` lives, the back key goes to `handler` and the queries above see nothing: for a sheet of the
    /// system that lies over the game.
    void capture(Ref<Tracked> owner, Action handler);

private:
    void deliver();

    std::deque<PointerEvent> m_queue;
    int m_queuedBacks = 0;
    Vec2 m_pointer{0};
    bool m_down = false;
    bool m_held = false, m_pressed = false, m_released = false, m_back = false;
    Ref<Tracked> m_captor;
    Action m_capturedBack;
};

} // namespace engine
