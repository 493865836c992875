#pragma once

#include "game/Prelude.h"

namespace engine {
class Light;
}

class Day;
enum class ePlayType;

/// The play scene's clock of day and night: it moves one position from 0 to 1, again and again, and colours the world
/// by the current map's Day.
class DayController : public Component {
public:
    void describe(Fields& fields) override;

    void initialize(ePlayType playType, int mapId) { setDay(playType, mapId); }
    /// The id is a map's in normal play, and an event map's in event play.
    void setDay(ePlayType playType, int mapId);

    float dayEvaluate() const { return m_dayEvaluate; }
    /// Shows from the next step on.
    void setDayEvaluate(float position) { m_delta = clamp01(position) * m_daySec; }
    float daySec() const { return m_daySec; }
    bool pause() const { return m_pause; }
    void setPause(bool pause) { m_pause = pause; }

private:
    void whenCreated() override;
    void eachFrame() override;

    Ref<Day> m_day;
    float m_dayEvaluate = 0;
    float m_daySec = 600;
    Ref<Light> m_dirLight;
    bool m_pause = false;
    /// Seconds since this day began.
    float m_delta = 0;
};
