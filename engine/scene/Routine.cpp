/*
 * Runs coroutines on behalf of components. Starting one moves its frame into a shared state in the
 * runner's list and runs it to its first wait; each co_await records in that state what must
 * happen before resumeDue continues it. A null host marks a routine as ended, whether it finished
 * or was stopped, and its frame stays allocated until sweep.
 */
#include "engine/scene/Routine.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineRunner.h"

namespace engine {

struct detail::RoutineState : std::enable_shared_from_this<RoutineState> {
    /// Outlives the routine's end until the next sweep, because a routine may stop itself and run on to its next wait.
    std::coroutine_handle<> frame;
    /// Null once the routine has ended.
    Component* host = nullptr;
    // Keeps resumeDue away from a routine that is already running, since only a suspended
    // coroutine may be resumed.
    bool executing = false;

    Wait::Kind wait = Wait::Kind::NextFrame;
    std::int64_t waitFrame = 0;
    double wakeTime = 0;
    std::shared_ptr<RoutineState> awaited;
    // Weak, so that waiting does not keep a swept routine's state alive.
    std::vector<std::weak_ptr<RoutineState>> waiters;

    void beginWait(Wait::Kind kind)
    {
        wait = kind;
        waitFrame = Time::frame();
    }

    bool isDue(bool endOfFrame) const
    {
        // When the awaited routine is stopped instead of finishing, nobody resumes its waiters.
        // They become due here, through the NextFrame wait set along with awaited.
        if (!host || executing || (awaited && awaited->host) || endOfFrame != (wait == Wait::Kind::EndOfFrame))
            return false;
        if (endOfFrame)
            return true;
        const double now = wait == Wait::Kind::RealSeconds ? Time::realElapsed() : Time::elapsed();
        // A wait begun in frame 7 ends in frame 8 at the earliest, even one of zero seconds.
        return Time::frame() > waitFrame && (wait == Wait::Kind::NextFrame || now >= wakeTime);
    }
};

bool RoutineHandle::isRunning() const
{
    return m_state && m_state->host;
}

void RoutineHandle::stop() const
{
    if (m_state)
        RoutineRunner::stop(*m_state);
}

Routine::~Routine()
{
    // Null once start has taken the frame, so this frees only routines that never started.
    if (m_frame)
        m_frame.destroy();
}

void Routine::promise_type::unhandled_exception()
{
    log::currentException();
}

Routine::Suspend Routine::promise_type::await_transform(Wait wait)
{
    // Frame times are floats: without the slack, sixty sixtieths could fall just short of a second.
    constexpr double slack = 1e-5;
    state->beginWait(wait.kind);
    state->wakeTime =
        (wait.kind == Wait::Kind::RealSeconds ? Time::realElapsed() : Time::elapsed()) + wait.seconds - slack;
    return {false};
}

Routine::Suspend Routine::promise_type::await_transform(const RoutineHandle& other)
{
    // A stopped routine suspends here for good; a live one goes straight on if the other has
    // already ended.
    if (!state->host || !other.isRunning())
        return {state->host != nullptr};
    state->beginWait(Wait::Kind::NextFrame);
    state->awaited = other.m_state;
    other.m_state->waiters.push_back(state->weak_from_this());
    return {false};
}

Routine::Suspend Routine::promise_type::await_transform(Routine&& child)
{
    // The child gets the same host and takes its first step at once. If it ends there, or is
    // refused, the parent does not wait. Stopping only the parent leaves the child running.
    return state->host ? await_transform(state->host->startRoutine(std::move(child))) : Suspend{false};
}

RoutineRunner& RoutineRunner::current()
{
    return perRun<RoutineRunner>();
}

RoutineRunner::~RoutineRunner()
{
    for (const auto& routine : m_routines)
        stop(*routine);
    sweep();
}

RoutineHandle RoutineRunner::start(Component& host, Routine routine)
{
    if (host.m_finished || !host.object().isActive()) {
        log::warning("A routine was not started, because " + host.object().path() + " is inactive");
        return {};
    }
    const auto state = std::make_shared<detail::RoutineState>();
    routine.m_frame.promise().state = state.get();
    state->frame = std::exchange(routine.m_frame, {});
    state->host = &host;
    ++host.m_routineCount;
    // Listed and counted before the first step, so that stopAllRoutines called from within it
    // finds this routine.
    m_routines.push_back(state);
    resume(*state);
    return RoutineHandle(state);
}

void RoutineRunner::stop(detail::RoutineState& routine)
{
    // Clearing the host in the same step keeps a second stop from lowering the count twice.
    if (routine.host)
        --std::exchange(routine.host, nullptr)->m_routineCount;
}

void RoutineRunner::stopAll(const Component& host)
{
    for (const auto& routine : m_routines)
        if (routine->host == &host)
            stop(*routine);
}

void RoutineRunner::resume(detail::RoutineState& routine)
{
    routine.awaited = nullptr;
    routine.executing = true;
    routine.frame.resume();
    routine.executing = false;
    if (!routine.frame.done())
        return;

    // Whoever waits for this routine goes on at once, so nesting costs no frame.
    stop(routine);
    // The list is taken out before anyone runs. A waiter may have been stopped or moved on to
    // another wait since, hence the checks.
    for (const auto& waiting : std::exchange(routine.waiters, {}))
        if (const auto waiter = waiting.lock(); waiter && waiter->host && waiter->awaited.get() == &routine)
            resume(*waiter);
}

void RoutineRunner::resumeDue(bool endOfFrame)
{
    // Routines started during the pass lie beyond count and are left for a later one. They may
    // also reallocate the list, hence the index.
    for (size_t i = 0, count = m_routines.size(); i < count; ++i)
        if (detail::RoutineState& routine = *m_routines[i]; routine.isDue(endOfFrame))
            resume(routine);
}

void RoutineRunner::sweep()
{
    std::vector<std::coroutine_handle<>> frames;
    std::erase_if(m_routines, [&frames](const auto& routine) {
        if (routine->host)
            return false;
        routine->awaited = nullptr;
        frames.push_back(std::exchange(routine->frame, {}));
        return true;
    });
    // Destroying a frame runs the destructors of the routine's locals, which may call the runner,
    // so this waits until the list is consistent again. No routine may be executing here.
    for (const auto frame : frames)
        frame.destroy();
}

} // namespace engine
