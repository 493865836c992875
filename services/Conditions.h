#pragma once

#include <functional>

namespace services {

/// Whether the services can be reached. The local ones can, unless the game was started with `--offline`.
bool isReachable();
void setReachable(bool reachable);

/// The requests that a local service answers in a later frame.
enum class Request {
    AnalyticsCheck,
    AdsInitialize,
    AdsConsent,
    AdLoad,
    AdShow,
    StoreInitialize,
    Purchase,
    SignIn,
    LoadFriends,
    ReportProgress,
    OpenSavedGame,
    ReadSavedGame,
    CommitSavedGame,
};

/// No request stays unanswered: one that stalls fails after so long. The game relies on this, as it waits for some
/// answers behind an overlay that takes every touch.
inline constexpr float TimeOutSeconds = 30;

/// How a kind of request is answered. Tests use this to play a bad day on the network.
struct Behaviour {
    enum Outcome { Succeed, Fail, Stall };

    Outcome outcome = Succeed;
    /// In unscaled time. Even at 0 the answer waits for the next frame.
    float delaySeconds = 0;
};

/// Holds for the requests made from now on.
void setBehaviour(Request request, Behaviour behaviour);

/// For the local services: calls `answer` in a later frame, whatever the time scale, as the behaviour says.
void answerLater(Request request, std::function<void(bool succeeded)> answer);

} // namespace services
