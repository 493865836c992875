#pragma once

#include "engine/system/Http.h"
#include "klib/core/Prelude.h"

namespace KLib {

/// A GET request that a routine gives up on after some frame time.
class TimeOutWWW : public HttpTransfer {
public:
    /// A time-out of 0 or less is none.
    TimeOutWWW(std::string url, float timeout) : HttpTransfer({std::move(url)}), m_timeout(timeout) {}

    /// Call once a frame.
    bool keepWaiting();
    bool timedOut() const { return m_timedOut; }

private:
    float m_timeout;
    float m_elapsedTime = 0;
    bool m_timedOut = false;
};

/// Reads the app's version off its store page, to offer an update.
class AndroidVersionChecker : public Component {
public:
    using Callback = std::function<void(bool needUpdate, const std::string& playStoreVersion)>;

    /// Calls back exactly once. Any version but the app's own is an update, on at most `maxCheckCount` launches;
    /// whatever goes wrong is no update. Offline, or with no store page set, the answer comes at once.
    void check(int maxCheckCount, float timeOut, Callback callback);
    /// Counts this launch, unless the version has been checked often enough.
    static bool isAlreadyCheck(int maxCheckCount, const std::string& playStoreVersion);

private:
    Routine coCheck(int maxCheckCount, float timeOut, Callback callback);
};

} // namespace KLib
