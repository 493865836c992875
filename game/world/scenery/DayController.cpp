/*
 * Counts the seconds of the day, turns them into a share of its length and has the current Day
 * paint that share. Changing the map replaces the Day but leaves the clock alone, so the new map
 * carries on at the same time of day.
 */
#include "game/world/scenery/DayController.h"

#include "engine/graphics/Light.h"
#include "game/shell/messages/StateIds.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/world/scenery/Day.h"

void DayController::describe(Fields& fields)
{
    fields("day", m_day);
    fields("daySec", m_daySec);
    fields("dirLight", m_dirLight);
}

void DayController::whenCreated()
{
    Console::assertThat(m_daySec > 0, "A day must last longer than 0 seconds");
    Console::assertThat(m_dirLight, "The day controller lacks its light");
}

void DayController::setDay(ePlayType playType, int mapId)
{
    KLib::DisposableBehaviour::destroy(m_day);
    switch (playType) {
    case ePlayType::Normal:
        m_day = ResourceManager::instance().instantiate<Day>(rowOf<MapRow>(mapId).dayResId, object());
        break;
    case ePlayType::Event:
        m_day = ResourceManager::instance().instantiate<Day>(rowOf<EventMapRow>(mapId).dayResId, object());
        break;
    }
}

void DayController::eachFrame()
{
    // A pause stops the painting too, so a position set meanwhile shows once the pause is over.
    if (m_pause)
        return;

    m_delta += Time::delta();
    // The excess is carried over: with a day of 600 seconds, 600.02 becomes 0.02, and the clock
    // loses no time.
    if (m_delta > m_daySec)
        m_delta -= m_daySec;
    m_dayEvaluate = m_delta / m_daySec;

    if (m_day)
        m_day->apply(m_dayEvaluate, m_dirLight);
}
