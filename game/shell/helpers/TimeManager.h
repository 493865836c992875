#pragma once

#include "game/Prelude.h"
#include "klib/core/object/Singleton.h"

/// Real frame time under a time scale of its own, which is 0 while the app is paused.
class TimeManager : public KLib::MonoSingleton<TimeManager> {
public:
    void initailize();

    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_tempTimeScale = m_timeScale = scale; }
    float updateDelta() const { return m_updateDelta * m_timeScale; }
    float fixedDelta() const { return Time::FixedStep * m_timeScale; }

private:
    void eachFrame() override;
    void whenAppPaused(bool paused) override;

    float m_tempTimeScale = 1;
    float m_timeScale = 1;
    float m_updateDelta = 0;
    double m_prevRealTime = 0;
    bool m_isInitialized = false;
};
