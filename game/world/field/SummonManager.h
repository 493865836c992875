#pragma once

#include "game/Prelude.h"
#include "klib/core/object/Singleton.h"

/// The one summon that can run at a time. It outlasts scene switches, but not the app.
class SummonManager : public KLib::NonMonoSingleton<SummonManager> {
public:
    /// Starts the timer; whoever shows the summon to the player fades its fish in.
    void summon(int summonId);
    void removeSummon();

    /// 0 for none.
    int curSummonedId() const { return m_curSummonedId; }
    bool isCurSummoned() const { return m_curSummonedId > 0; }

private:
    void onTimeUp();

    int m_curSummonedId = 0;
};
