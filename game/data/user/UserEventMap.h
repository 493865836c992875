#pragma once

#include "engine/system/DateTime.h"
#include "game/data/user/UserBase.h"

/// Today's event map: the admissions used, the event that is running and the fish already caught in it.
class UserEventMap : public UserSaved<UserEventMapData> {
public:
    /// Today's row; while an event runs, that of the day on which it started.
    int admissionEventMapId() const { return m_admissionEventMapId; }
    int admissionCount() const { return m_admissionCount; }
    bool isEventing() const { return m_isEventing; }
    void startEvent();
    std::string getRemainTime() const;

    /// Notes a caught fish, which stays away for the rest of the event. Does not save.
    void addFish(int uid);
    bool containsFish(int uid) const;

    /// The event map being played, or 0.
    int curEventMapId = 0;

private:
    void setDefaults() override;
    void load(const Data& data) override;
    void store(Data& data) const override;

    Routine coUpdate();
    void setStartTime(DateTime start);
    void updateEventing();
    /// A new day brings its own map and its own admissions, once the running event is over.
    void updateDay();

    std::vector<int> m_fishUIDs;
    int m_admissionCount = 0;
    DateTime m_startTime;
    DateTime m_endTime;
    int m_admissionEventMapId = 1;
    bool m_isEventing = false;
    RoutineHandle m_coUpdate;
};
