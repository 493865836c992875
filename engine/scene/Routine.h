#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <memory>

namespace engine {

class Component;
class Routine;

namespace detail {
struct RoutineState;
}

/// What a routine can `co_await`, besides another Routine and a RoutineHandle.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };
    Kind kind;
    float seconds = 0;
};

inline Wait nextFrame()
{
    return {Wait::Kind::NextFrame};
}

/// After this frame has been drawn.
inline Wait endOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

inline Wait waitSeconds(float seconds)
{
    return {Wait::Kind::Seconds, seconds};
}

inline Wait waitRealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

/// Names a started routine. It stays set (true) after the routine has ended, until it is assigned `{}`.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : m_state(std::move(state)) {}

    explicit operator bool() const { return m_state != nullptr; }
    bool isRunning() const;
    /// Ends the routine at its current wait; routines that it started run on. Harmless on an empty handle, on an
    /// ended routine and from within the routine itself.
    void stop() const;

private:
    friend class Routine;

    std::shared_ptr<detail::RoutineState> m_state;
};

/// A coroutine that runs across frames on a host component: see Component::startRoutine. Nothing runs until it is
/// started. Awaiting a Routine starts it on the same host. Take arguments by value, and never make a capturing
/// lambda a routine: the captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct Suspend {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        Suspend await_transform(Wait wait);
        Suspend await_transform(const RoutineHandle& other);
        Suspend await_transform(Routine&& child);

        detail::RoutineState* state = nullptr;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

} // namespace engine
