/*
 * Picks the event map by weekday and tracks the timed event and its admissions. A routine started
 * with the defaults refreshes the day and the running flag each frame, without saving. While an
 * event runs, its starting day stands in for today, so midnight changes neither map nor admissions
 * until it ends.
 */
#include "game/data/user/UserEventMap.h"

#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"

namespace {

int eventMapIdOf(DateTime time)
{
    // A `dayOfWeek` of 3 gives row 4; if the table has no such row, row 1 is used.
    const int id = static_cast<int>(time.dayOfWeek()) + 1;
    return tryRowOf<EventMapRow>(id) ? id : 1;
}

} // namespace

void UserEventMap::startEvent()
{
    // Must precede setStartTime, which moves the start to today and so hides the change of day.
    // With 2 admissions from yesterday, the count goes to 0 here and to 1 below, instead of 3.
    updateDay();
    setStartTime(TimeHelper::now());
    m_fishUIDs.clear();
    ++m_admissionCount;
    saveData();
}

std::string UserEventMap::getRemainTime() const
{
    const TimeSpan remaining = m_endTime - TimeHelper::now();
    return m_isEventing && remaining >= TimeSpan() ? TimeHelper::timeSpan_HHMMSS(remaining) : "00:00:00";
}

void UserEventMap::addFish(int uid)
{
    if (!containsFish(uid))
        m_fishUIDs.push_back(uid);
}

bool UserEventMap::containsFish(int uid) const
{
    return std::ranges::find(m_fishUIDs, uid) != m_fishUIDs.end();
}

void UserEventMap::setStartTime(DateTime start)
{
    m_startTime = start;
    // An event started at 23:50 with an eventTime of 1200 seconds ends at 00:10 the next day,
    // still on the first day's row.
    m_endTime = start.addSeconds(rowOf<EventMapRow>(eventMapIdOf(start)).eventTime);
    updateEventing();
}

void UserEventMap::updateEventing()
{
    const DateTime now = TimeHelper::now();
    m_isEventing = m_startTime <= now && now <= m_endTime;
}

void UserEventMap::updateDay()
{
    const DateTime day = m_isEventing ? m_startTime : TimeHelper::now();
    m_admissionEventMapId = eventMapIdOf(day);
    if (m_startTime.date() < day.date()) {
        m_admissionCount = 0;
        m_fishUIDs.clear();
    }
}

Routine UserEventMap::coUpdate()
{
    for (;;) {
        updateDay();
        updateEventing();
        co_await nextFrame();
    }
}

void UserEventMap::setDefaults()
{
    // Stops the earlier routine, so that initialising again does not leave two running.
    m_coUpdate.stop();
    m_coUpdate = GameSchedulerManager::instance().startRoutine(coUpdate());
}

void UserEventMap::load(const Data& data)
{
    m_fishUIDs = data.fishUIds;
    m_admissionCount = data.admissionCount;
    curEventMapId = 0;
    // Sets the running flag, on which both the clearing of the fish and updateDay below depend.
    setStartTime(DateTime::tryParse(data.startTime.value_or("")).value_or(DateTime()));
    if (!m_isEventing)
        m_fishUIDs.clear();
    updateDay();
}

void UserEventMap::store(Data& data) const
{
    data.fishUIds = m_fishUIDs;
    data.admissionCount = m_admissionCount;
    data.startTime = m_startTime.toString();
}
