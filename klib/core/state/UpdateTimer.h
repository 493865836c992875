#pragma once

namespace KLib {

/// Fires once per interval; the surplus over the interval is dropped.
class UpdateTimer {
public:
    /// With `immediately` the next update fires.
    void initialize(float updateTime, bool immediately)
    {
        m_updateTime = updateTime;
        m_elapsedTime = immediately ? updateTime : 0;
    }

    bool update(float dt)
    {
        m_elapsedTime += dt;
        if (m_elapsedTime < m_updateTime)
            return false;
        clearElapsedTime();
        return true;
    }

    void clearElapsedTime() { m_elapsedTime = 0; }

private:
    float m_updateTime = 0;
    float m_elapsedTime = 0;
};

} // namespace KLib
