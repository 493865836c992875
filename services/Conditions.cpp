/*
 * Decides when and how a local service's request is answered. answerLater looks up the behaviour
 * set for that kind of request and queues the callback with a due time. The Input phase of a frame
 * hands out the answers that are due, and the End phase marks the queued ones as old enough for
 * the next frame. Queue and behaviours share one Answers object.
 */
#include "services/Conditions.h"

#include "engine/app/Application.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"

#include <map>

namespace services {
namespace {

/// The answers that are on their way. Each arrives with the input of a frame that began after it was asked for.
class Answers : public engine::Tracked {
public:
    Answers()
    {
        engine::Stage& stage = engine::Stage::current();
        stage.on(engine::Phase::Input).connect(this, [this] { deliver(); });
        // A request made early in the Input phase with a delay of 0 is already due when deliver
        // runs; without this mark it would be answered in the same frame.
        stage.on(engine::Phase::End).connect(this, [this] {
            for (Answer& answer : m_answers)
                answer.isFromEarlierFrame = true;
        });
    }

    void add(Request request, std::function<void(bool)> action)
    {
        Behaviour behaviour = behaviours[request];
        // The delay set for a stall is dropped: it fails after 30 seconds.
        if (behaviour.outcome == Behaviour::Stall)
            behaviour = {Behaviour::Fail, TimeOutSeconds};
        m_answers.push_back({std::move(action), behaviour.outcome == Behaviour::Succeed,
                             engine::Time::realElapsed() + behaviour.delaySeconds});
    }

    std::map<Request, Behaviour> behaviours;

private:
    struct Answer {
        std::function<void(bool)> action;
        bool succeeds;
        double dueAt;
        bool isFromEarlierFrame = false;
    };

    void deliver()
    {
        // Taking the list out first lets an action queue new requests: they join m_answers while
        // the loop walks its own list.
        for (Answer& answer : std::exchange(m_answers, {})) {
            if (answer.isFromEarlierFrame && answer.dueAt <= engine::Time::realElapsed())
                engine::log::guarded([&] { answer.action(answer.succeeds); });
            else
                m_answers.push_back(std::move(answer));
        }
    }

    std::vector<Answer> m_answers;
};

} // namespace

bool isReachable()
{
    return engine::Application::current().isOnline();
}

void setReachable(bool reachable)
{
    engine::Application::current().setOnline(reachable);
}

void setBehaviour(Request request, Behaviour behaviour)
{
    engine::perRun<Answers>().behaviours[request] = behaviour;
}

void answerLater(Request request, std::function<void(bool succeeded)> answer)
{
    engine::perRun<Answers>().add(request, std::move(answer));
}

} // namespace services
