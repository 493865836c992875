#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/scheduler/GameSchedulerManager.h"

/// Shows how long a summoned fish will stay. False when that summon is not running.
inline bool showSummonTime(int summonTableId, Label& text, Image& gauge)
{
    const auto work = GameSchedulerManager::instance().GetScheduleWork(eScheduler::Summon, summonTableId);
    if (!work)
        return false;
    text.setText(TimeHelper::timeSpan_MMSS(work->RemainingTime()));
    gauge.setFillAmount(1 - work->Evaluate());
    return true;
}
