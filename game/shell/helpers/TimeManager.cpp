/*
 * Measures the real seconds between frames, once initailize has set the starting point.
 */
#include "game/shell/helpers/TimeManager.h"

void TimeManager::initailize()
{
    m_isInitialized = true;
    m_prevRealTime = Time::realElapsed();
}

void TimeManager::eachFrame()
{
    if (m_isInitialized)
        m_updateDelta = static_cast<float>(Time::realElapsed() - m_prevRealTime);
    m_prevRealTime = Time::realElapsed();
}

void TimeManager::whenAppPaused(bool paused)
{
    m_timeScale = paused ? 0 : m_tempTimeScale;
    // Starts measuring afresh, so that the time spent paused stays out of the next delta.
    if (!paused)
        m_prevRealTime = Time::realElapsed();
}
