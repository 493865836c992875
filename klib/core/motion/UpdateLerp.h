#pragma once

#include "klib/core/Console.h"
#include "klib/core/Prelude.h"

namespace KLib {

/// A value that goes straight from a start to an end over a time, stepped by its owner.
template <class T>
class UpdateLerp {
public:
    void initialize(T startValue, T endValue, float updateTime)
    {
        m_startValue = startValue;
        m_endValue = endValue;
        m_updateTime = updateTime;
        m_elapsedTime = 0;
    }

    /// Every step after the end reports the end again.
    void update(float dt, const std::function<void(bool isEnd, T value)>& callback)
    {
        m_elapsedTime += dt;
        const bool isEnd = m_elapsedTime >= m_updateTime;
        if (Console::assertThat(callback, "callback is null"))
            callback(isEnd, isEnd ? m_endValue : lerpClamped(m_startValue, m_endValue, m_elapsedTime / m_updateTime));
    }

private:
    float m_updateTime = 0, m_elapsedTime = 0;
    T m_startValue{0}, m_endValue{0};
};

using UpdateLerpValue = UpdateLerp<float>;
using UpdateLerpVector3 = UpdateLerp<Vec3>;

} // namespace KLib
