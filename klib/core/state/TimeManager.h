/*
 * Passes on the engine's time values and guards its time scale: while paused the scale stays at 0
 * for callers of setTimeScale(), and resuming brings back the one from before.
 */
#pragma once

#include "klib/core/object/Singleton.h"

namespace KLib {

/// Controls the time scale, with a pause that remembers it.
template <class T>
class TimeManager : public NonMonoSingleton<T> {
public:
    virtual ~TimeManager() = default;

    bool isPause() const { return m_isPause; }
    float time() const { return static_cast<float>(Time::elapsed()); }
    float deltaTime() const { return Time::delta(); }
    float smoothDeltaTime() const { return Time::smoothDelta(); }
    float fixedDeltaTime() const { return Time::FixedStep; }
    float unscaledDeltaTime() const { return Time::unscaledDelta(); }
    // A long frame counts as at most 0.2: a delta of 1.5 gives 0.2, one of 0.016 is unchanged.
    float clampedUnscaledDeltaTime() const { return std::clamp(Time::unscaledDelta(), 0.f, 0.2f); }

    float timeScale() const { return Time::scale(); }
    /// Ignored while paused.
    void setTimeScale(float scale)
    {
        if (!m_isPause)
            Time::setScale(scale);
    }

    void keepTimeScale() { m_keepTimeScale = timeScale(); }
    void unkeepTimeScale() { setTimeScale(m_keepTimeScale); }

    virtual void reset()
    {
        m_oldTimeScale = -1;
        m_keepTimeScale = 0;
        m_isPause = false;
        setTimeScale(1);
    }

    virtual void pause()
    {
        if (m_isPause)
            return;
        m_oldTimeScale = timeScale();
        setTimeScale(0);
        // Raised last, because setTimeScale() does nothing once the flag is set.
        m_isPause = true;
    }

    virtual void resume()
    {
        // The flag drops before the scale is set, or the call would be ignored. Paused at 0.5,
        // this restores 0.5; a second resume() changes nothing.
        if (std::exchange(m_isPause, false) && m_oldTimeScale >= 0)
            setTimeScale(m_oldTimeScale);
    }

private:
    float m_oldTimeScale = -1;
    float m_keepTimeScale = 0;
    bool m_isPause = false;
};

} // namespace KLib
